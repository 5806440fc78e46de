// The base of the catalogues: the game's static data, each read once from an XML file that is packaged with
// the application. Records are never removed, so a pointer to one stays good; a lookup that misses gives
// null.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "base/Signal.h"

namespace brakkon {

class XmlNode;

class Catalogue : public Owner {
public:
    // Starts loading the file. One that is missing or malformed ends the program as a failure.
    void read();
    // Adds the records of an XML text; false when it is not well-formed.
    bool readText(std::string_view xml);

    Signal<> complete;

protected:
    explicit Catalogue(std::string_view fileName);

    virtual void parse(const XmlNode& root) = 0;

    // An element's text without the white space around it.
    static std::string textOf(const XmlNode& element);
    // The same with each "%10" turned into a line break.
    static std::string linesOf(const XmlNode& element);

private:
    std::string path_;
};

// All eleven, in the order in which start-up reads them.
std::vector<Catalogue*> allCatalogues();

}  // namespace brakkon

// What the view's scene list holds: a scene, a layer or a popup. It leaves the list when it is disposed.
#pragma once

#include "engine/DisplayBase.h"

namespace brakkon {

class IDisplayLayer : public DisplayBase {
public:
    virtual void render() = 0;

    // Whether what enters the scene list later goes beneath it: set for a box that must be answered.
    virtual bool staysOnTop() const { return isKeptOnTop; }

    bool isKeptOnTop = false;

protected:
    void onDispose() override;
};

}  // namespace brakkon

// How a web page looks where it does not say otherwise.
#pragma once

namespace brakkon {

// CSS for the look of elements that a page leaves unstyled. PageHost's constructor loads this text
// into the style context before a page is parsed, so the page's own rules are weighed against it.
// CSS makes an element inline unless told otherwise, hence the long display lists: without them a
// div would run on in its line and a script's text would show. Sizes in em follow the host's
// default font size of 18, so an h1 comes to about 32 pixels. Whatever stands between the
// parentheses reaches the CSS parser, C++ comments included.
inline constexpr const char* kDefaultStyleSheet = R"(
html, body, address, article, aside, blockquote, center, dd, div, dl, dt, figcaption, figure, footer, form,
h1, h2, h3, h4, h5, h6, header, hr, main, nav, ol, p, pre, section, ul { display: block }
head, base, link, meta, script, style, template, title, input[type="hidden"] { display: none }

html { width: 100%; height: 100%; position: relative; color: #1b2140 }
body { margin: 16px; line-height: 1.45 }
p, dl, ol, ul, pre { margin: 0.8em 0 }
blockquote, figure { margin: 0.8em 32px }
dd { margin-left: 32px }
center { text-align: center }
pre { white-space: pre }
hr { margin: 0.8em 0; border-top: 1px solid #b8c0dc }
br { display: inline-block }
img { display: inline-block }

h1, h2, h3, h4, h5, h6 { margin: 0.6em 0; font-weight: bold }
h1 { font-size: 1.8em }
h2 { font-size: 1.45em }
h3 { font-size: 1.17em }
b, strong, th { font-weight: bold }
small, sub, sup { font-size: 0.83em }
big { font-size: 1.17em }
sub { vertical-align: sub }
sup { vertical-align: super }
u, ins { text-decoration: underline }
s, del, strike { text-decoration: line-through }
a[href] { color: #2378e0; text-decoration: underline }

ol, ul { padding-left: 32px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }

table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption; text-align: center }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; vertical-align: middle; padding: 3px 6px }
th { text-align: center }
table[border] td, table[border] th { border: 1px solid #b8c0dc }
)";

}  // namespace brakkon

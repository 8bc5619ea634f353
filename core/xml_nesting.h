// How deeply the elements of an XML text nest, found without parsing it, so
// a file too deep for the recursive parsers is refused before they run.
#pragma once

#include <cstddef>
#include <string>

// Far above any file of the tool: its deepest files nest a few levels.
constexpr size_t kMaxXmlNesting = 512;

struct XmlNestingExcess {
  bool found = false;
  // Where the first element beyond the limit begins, counted from 1.
  unsigned long line = 0;
  unsigned long column = 0;
};

// Scans the text up to its first zero byte exactly as the property tree's
// XML parser reads it: comments, CDATA sections, declarations and quoted
// attribute values open no element, whatever they hold. Where the parser
// would stop on a malformed text the scan stops too, so it never judges
// more than the parser reads.
XmlNestingExcess FindXmlNestingExcess(const std::string& text, size_t limit = kMaxXmlNesting);

// How many elements the text could hold at most: every "<" followed by a
// letter or "_" (or any byte from 127 up) counted. No reading of the text
// holds more elements, so nests deeper than this, whatever its parser makes
// of comments and quotes.
size_t CountPossibleElements(const std::string& text);

// The message of a refused text.
std::string XmlNestingMessage(size_t limit = kMaxXmlNesting);

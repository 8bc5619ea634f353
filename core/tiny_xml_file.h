// Reading a description or chip file into a TinyXML document.
#pragma once

#include <string>

class TiXmlDocument;

// Reads and parses the file as TiXmlDocument::LoadFile does (line ends made
// "\n"), except that a directory cannot be opened and a text nested deeper
// than the recursive parser can take is refused before it runs. On failure
// the error text names the file, TinyXML's row and column and the reason.
bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& path, std::string* error);

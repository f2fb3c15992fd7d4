#pragma once

// A reader for compiled Windows resource files (.res) and the version record inside one, so
// that the record can be checked on a system that has no Windows API to read it with.

#include <cstdint>
#include <string>
#include <vector>

namespace obrin::test {

// A resource's type or name: a number, or a string when the script gave it one.
struct ResourceId {
    bool isNumber = true;
    std::uint16_t number = 0;
    std::string text; // UTF-8
};

struct Resource {
    ResourceId type;
    ResourceId name;
    std::uint16_t language = 0;
    std::vector<std::uint8_t> data;
};

// Every resource in the file, in file order, without the empty entry that opens a .res.
// Throws std::runtime_error when the bytes are not a well-formed resource file.
std::vector<Resource> readResourceFile(const std::vector<std::uint8_t> &bytes);

std::vector<std::uint8_t> readBinaryFile(const std::string &path);

// One node of a version record: VS_VERSIONINFO, StringFileInfo, StringTable, String,
// VarFileInfo or Var, which all share the same layout.
struct VersionNode {
    std::string key;        // UTF-8
    std::uint16_t type = 0; // 1: text value, 0: binary value
    std::string text;       // a text value, UTF-8, without its terminating null
    std::vector<std::uint8_t> binary;
    std::vector<VersionNode> children;

    // The one child with this key; throws std::runtime_error when there is none or several.
    const VersionNode &child(const std::string &childKey) const;
};

// Throws std::runtime_error when the bytes are not a well-formed version record.
VersionNode readVersionRecord(const std::vector<std::uint8_t> &data);

// The little-endian 32-bit word at a byte offset; throws std::runtime_error past the end.
std::uint32_t dwordAt(const std::vector<std::uint8_t> &bytes, std::size_t offset);
std::uint16_t wordAt(const std::vector<std::uint8_t> &bytes, std::size_t offset);

} // namespace obrin::test

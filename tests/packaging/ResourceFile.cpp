/*
 * Reads a compiled resource file as a run of entries, each a header (data size, header size, type
 * and name ids, language) followed by its data, and parses a version record as a tree of nodes.
 * Word and DWORD reads go through wordAt and dwordAt, which throw past the buffer, and each parser
 * also checks lengths against the bound of its enclosing entry or node, so malformed input ends in
 * std::runtime_error. readResourceFile steps from entry to entry at DWORD-aligned offsets.
 * readVersionRecord hands the root to readNode, which recurses into children, each bounded by its
 * parent's end. Strings are UTF-16LE and come out as UTF-8 through utf16ToUtf8.
 */
#include "ResourceFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace obrin::test {
namespace {

// Rounds up to the next multiple of 4: 13 and 14 give 16, and 16 stays 16.
constexpr std::size_t alignToDword(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// Needs c at most 0x10FFFF, which utf16ToUtf8 keeps: a lone unit stays below 0x10000, and a
// surrogate pair tops out at 0x10FFFF. For example, U+00E9 takes the two-byte branch and gives
// 0xC3 0xA9.
void appendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes `units` UTF-16LE code units from `offset`; a broken surrogate pair is an error
// rather than a replacement character, so that a mangled string cannot pass for a right one.
std::string utf16ToUtf8(const std::vector<std::uint8_t> &bytes, std::size_t offset,
                        std::size_t units) {
    std::string out;
    for (std::size_t i = 0; i < units; ++i) {
        char32_t c = wordAt(bytes, offset + 2 * i);
        if (c >= 0xD800 && c < 0xDC00) {
            // The increment consumes the low half, so a high half in the last unit has no partner.
            if (++i == units) {
                throw std::runtime_error("UTF-16 string ends inside a surrogate pair");
            }
            const char32_t low = wordAt(bytes, offset + 2 * i);
            if (low < 0xDC00 || low >= 0xE000) {
                throw std::runtime_error("UTF-16 high surrogate without its low half");
            }
            // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        } else if (c >= 0xDC00 && c < 0xE000) {
            throw std::runtime_error("UTF-16 low surrogate without its high half");
        }
        appendUtf8(out, c);
    }
    return out;
}

// A null-terminated UTF-16 string at `offset`; `offset` is moved past its terminator.
std::string readTerminated(const std::vector<std::uint8_t> &bytes, std::size_t &offset,
                           std::size_t end) {
    std::size_t units = 0;
    while (true) {
        // The check counts the terminator's two bytes too, so the string and its null both lie
        // before end.
        if (offset + 2 * units + 2 > end) {
            throw std::runtime_error("unterminated UTF-16 string");
        }
        if (wordAt(bytes, offset + 2 * units) == 0) {
            break;
        }
        ++units;
    }
    std::string text = utf16ToUtf8(bytes, offset, units);
    // Callers realign offset themselves, because the terminator need not end on a DWORD boundary.
    offset += 2 * units + 2;
    return text;
}

ResourceId readId(const std::vector<std::uint8_t> &bytes, std::size_t &offset, std::size_t end) {
    ResourceId id;
    // 0xFFFF marks a numeric id with the number in the next word; anything else is the first unit
    // of a null-terminated name.
    if (wordAt(bytes, offset) == 0xFFFF) {
        id.number = wordAt(bytes, offset + 2);
        offset += 4;
    } else {
        id.isNumber = false;
        id.text = readTerminated(bytes, offset, end);
    }
    return id;
}

VersionNode readNode(const std::vector<std::uint8_t> &data, std::size_t offset, std::size_t limit) {
    const std::size_t length = wordAt(data, offset);
    const std::size_t valueLength = wordAt(data, offset + 2);
    const std::size_t end = offset + length;
    // A node shorter than its own 6-byte header is rejected. This also keeps the child loop below
    // advancing by at least 6 on each pass, so a zero length cannot make it spin forever.
    if (length < 6 || end > limit) {
        throw std::runtime_error("version record node overruns its parent");
    }
    VersionNode node;
    node.type = wordAt(data, offset + 4);
    std::size_t at = offset + 6;
    node.key = readTerminated(data, at, end);
    // The value begins at the first DWORD boundary after the key's terminator.
    at = alignToDword(at);
    if (node.type == 1) {
        // Counted in UTF-16 units, the terminating null among them.
        if (at + 2 * valueLength > end) {
            throw std::runtime_error("text value of " + node.key + " overruns its node");
        }
        // Only one trailing null is dropped, and only if present. A value of "Obrin" with its null
        // has valueLength 6 and keeps 5 units.
        std::size_t units = valueLength;
        if (units > 0 && wordAt(data, at + 2 * (units - 1)) == 0) {
            --units;
        }
        node.text = utf16ToUtf8(data, at, units);
        // A null left after trimming means the value held more than one string, so it fails rather
        // than being shown cut short.
        if (node.text.find('\0') != std::string::npos) {
            throw std::runtime_error("text value of " + node.key + " holds a null");
        }
        at += 2 * valueLength;
    } else if (node.type == 0) {
        // Unlike a text value, a binary value's length is counted in bytes.
        if (at + valueLength > end) {
            throw std::runtime_error("binary value of " + node.key + " overruns its node");
        }
        node.binary.assign(data.begin() + static_cast<std::ptrdiff_t>(at),
                           data.begin() + static_cast<std::ptrdiff_t>(at + valueLength));
        at += valueLength;
    } else {
        throw std::runtime_error("version record node of unknown type");
    }
    // Each child starts on a DWORD boundary and is bounded by this node's end. The recursive call
    // has already checked the child's length word, so the step at the end of the loop stays within
    // end.
    for (at = alignToDword(at); at < end; at = alignToDword(at)) {
        node.children.push_back(readNode(data, at, end));
        at += wordAt(data, at);
    }
    return node;
}

} // namespace

std::uint16_t wordAt(const std::vector<std::uint8_t> &bytes, std::size_t offset) {
    // Reads are little-endian, low byte first, so the bytes BD 04 give 0x04BD.
    if (offset + 2 > bytes.size()) {
        throw std::runtime_error("read past the end");
    }
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t dwordAt(const std::vector<std::uint8_t> &bytes, std::size_t offset) {
    // The low word comes first, so the signature bytes BD 04 EF FE give 0xFEEF04BD.
    return wordAt(bytes, offset) | (std::uint32_t{wordAt(bytes, offset + 2)} << 16);
}

std::vector<std::uint8_t> readBinaryFile(const std::string &path) {
    // Binary mode keeps the bytes untranslated, and an empty file yields an empty vector.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Resource> readResourceFile(const std::vector<std::uint8_t> &bytes) {
    std::vector<Resource> resources;
    std::size_t offset = 0;
    bool first = true;
    while (offset < bytes.size()) {
        // Each entry header opens with DataSize and then HeaderSize, both DWORDs.
        const std::size_t dataSize = dwordAt(bytes, offset);
        const std::size_t headerSize = dwordAt(bytes, offset + 4);
        const std::size_t headerEnd = offset + headerSize;
        // 32 bytes is the header with numeric type and name: two sizes, two ids, DataVersion,
        // MemoryFlags, language, Version and Characteristics.
        if (headerSize < 32 || headerEnd + dataSize > bytes.size()) {
            throw std::runtime_error("resource entry overruns the file");
        }
        std::size_t at = offset + 8;
        Resource resource;
        resource.type = readId(bytes, at, headerEnd);
        resource.name = readId(bytes, at, headerEnd);
        at = alignToDword(at);
        // DataVersion (4 bytes) and MemoryFlags (2 bytes) come before the language.
        resource.language = wordAt(bytes, at + 6);
        // The data starts where HeaderSize says, not where the parsed fields end, so fields after
        // the language are skipped.
        resource.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(headerEnd),
                             bytes.begin() + static_cast<std::ptrdiff_t>(headerEnd + dataSize));
        // A .res opens with an empty entry of type 0 that only marks the format.
        const bool marker =
            first && resource.type.isNumber && resource.type.number == 0 && dataSize == 0;
        if (!marker) {
            resources.push_back(std::move(resource));
        }
        first = false;
        // For example, an entry at offset 0 with a 32-byte header and 5 bytes of data puts the
        // next entry at 37, rounded up to 40.
        offset = alignToDword(headerEnd + dataSize);
    }
    return resources;
}

VersionNode readVersionRecord(const std::vector<std::uint8_t> &data) {
    // The whole resource data bounds the root node.
    return readNode(data, 0, data.size());
}

const VersionNode &VersionNode::child(const std::string &childKey) const {
    const VersionNode *found = nullptr;
    // The scan runs through every child instead of stopping at the first match, so that a
    // duplicate key is caught.
    for (const VersionNode &c : children) {
        if (c.key == childKey) {
            if (found != nullptr) {
                throw std::runtime_error(key + " holds " + childKey + " twice");
            }
            found = &c;
        }
    }
    if (found == nullptr) {
        throw std::runtime_error(key + " holds no " + childKey);
    }
    return *found;
}

} // namespace obrin::test

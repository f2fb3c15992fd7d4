// The version record as Windows reads it out of the executable: the compiled resource script
// is read back byte by byte, so a wrong number, flag, code page or a mis-encoded Japanese
// string shows here and not first in Explorer's Properties box.

#include "ResourceFile.h"

#include "app/Version.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace obrin::test {
namespace {

// The numeric resource type of a version resource, RT_VERSION.
constexpr std::uint16_t kRtVersion = 16;
constexpr std::uint16_t kJapanese = 0x0411;
constexpr std::uint16_t kShiftJisCodePage = 932;
// The fixed part opens with this DWORD; any other value means the root's binary value is not a
// VS_FIXEDFILEINFO.
constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;
constexpr std::uint32_t kPreRelease = 0x2;      // VS_FF_PRERELEASE
constexpr std::uint32_t kNtWindows32 = 0x40004; // VOS_NT_WINDOWS32
constexpr std::uint32_t kApplication = 0x1;     // VFT_APP

// Offsets into VS_FIXEDFILEINFO.
constexpr std::size_t kSignature = 0;
// Byte offsets of DWORD fields; StrucVersion at offset 4 is not checked.
constexpr std::size_t kFileVersionMs = 8;
constexpr std::size_t kFileVersionLs = 12;
constexpr std::size_t kProductVersionMs = 16;
constexpr std::size_t kProductVersionLs = 20;
constexpr std::size_t kFlagsMask = 24;
constexpr std::size_t kFlags = 28;
constexpr std::size_t kOs = 32;
constexpr std::size_t kFileType = 36;
// Thirteen DWORDs.
constexpr std::size_t kFixedFileInfoSize = 52;

class VersionRecord : public ::testing::Test {
protected:
    // Each test reads the file at OBRIN_VERSION_RES afresh. If the count is not 1, the fatal
    // assertion leaves record_ unparsed and the test body does not run.
    void SetUp() override {
        resources_ = readResourceFile(readBinaryFile(OBRIN_VERSION_RES));
        ASSERT_EQ(resources_.size(), 1u) << "the script should hold the version record only";
        record_ = readVersionRecord(resources_.front().data);
    }

    // The root node's binary value, which is the VS_FIXEDFILEINFO.
    const std::vector<std::uint8_t> &fixed() const { return record_.binary; }

    std::vector<Resource> resources_;
    VersionNode record_;
};

TEST_F(VersionRecord, IsTheOneVersionResourceInJapanese) {
    const Resource &r = resources_.front();
    ASSERT_TRUE(r.type.isNumber);
    EXPECT_EQ(r.type.number, kRtVersion);
    ASSERT_TRUE(r.name.isNumber);
    EXPECT_EQ(r.name.number, 1); // VS_VERSION_INFO
    EXPECT_EQ(r.language, kJapanese);
    EXPECT_EQ(record_.key, "VS_VERSION_INFO");
}

TEST_F(VersionRecord, FixedPartCarriesTheProjectVersion) {
    ASSERT_EQ(fixed().size(), kFixedFileInfoSize);
    EXPECT_EQ(dwordAt(fixed(), kSignature), kFixedFileInfoSignature);
    const std::uint32_t ms = (std::uint32_t(version::kMajor) << 16) | version::kMinor;
    const std::uint32_t ls = (std::uint32_t(version::kPatch) << 16) | version::kTweak;
    EXPECT_EQ(dwordAt(fixed(), kFileVersionMs), ms);
    EXPECT_EQ(dwordAt(fixed(), kFileVersionLs), ls);
    EXPECT_EQ(dwordAt(fixed(), kProductVersionMs), ms);
    EXPECT_EQ(dwordAt(fixed(), kProductVersionLs), ls);
}

TEST_F(VersionRecord, ProjectVersionIsTheReleasedOne) {
    // Pins the text and checks that the four numeric fields spell the same string.
    EXPECT_STREQ(version::kText, "0.1.0.9");
    EXPECT_EQ(std::to_string(version::kMajor) + "." + std::to_string(version::kMinor) + "." +
                  std::to_string(version::kPatch) + "." + std::to_string(version::kTweak),
              version::kText);
}

TEST_F(VersionRecord, IsMarkedAsPreReleaseOnly) {
    ASSERT_EQ(fixed().size(), kFixedFileInfoSize);
    const std::uint32_t mask = dwordAt(fixed(), kFlagsMask);
    // Windows reads a flag only if it is in the mask.
    EXPECT_EQ(mask & kPreRelease, kPreRelease) << "a flag outside the mask is not read";
    // Masked flags equal the pre-release bit alone, so no other flag is raised within the mask.
    EXPECT_EQ(dwordAt(fixed(), kFlags) & mask, kPreRelease);
}

TEST_F(VersionRecord, DescribesAWindowsApplication) {
    ASSERT_EQ(fixed().size(), kFixedFileInfoSize);
    EXPECT_EQ(dwordAt(fixed(), kOs), kNtWindows32);
    EXPECT_EQ(dwordAt(fixed(), kFileType), kApplication);
}

TEST_F(VersionRecord, HasOneStringTableForJapaneseInCodePage932) {
    const VersionNode &info = record_.child("StringFileInfo");
    ASSERT_EQ(info.children.size(), 1u);
    // The key is the language and code page as eight hex digits: 0411, then 03A4, which is 932.
    EXPECT_EQ(info.children.front().key, "041103A4");
}

TEST_F(VersionRecord, TranslationNamesJapaneseInCodePage932) {
    const VersionNode &translation = record_.child("VarFileInfo").child("Translation");
    // The value is language and code page words in pairs; 4 bytes means exactly one pair.
    ASSERT_EQ(translation.binary.size(), 4u);
    EXPECT_EQ(wordAt(translation.binary, 0), kJapanese);
    EXPECT_EQ(wordAt(translation.binary, 2), kShiftJisCodePage);
}

TEST_F(VersionRecord, StringTableHoldsExactlyTheProductStrings) {
    const VersionNode &table = record_.child("StringFileInfo").child("041103A4");
    std::map<std::string, std::string> strings;
    for (const VersionNode &s : table.children) {
        EXPECT_EQ(s.type, 1) << s.key << " should be text";
        // emplace returns false for a key already present, so a repeated String fails even when
        // its text matches.
        EXPECT_TRUE(strings.emplace(s.key, s.text).second) << s.key << " appears twice";
    }
    const std::map<std::string, std::string> expected{
        {"FileDescription", "一年分のカレンダーを表示"},
        {"FileVersion", version::kText},
        {"InternalName", "Obrin"},
        {"OriginalFilename", "Obrin.exe"},
        {"ProductName", "***"},
        {"ProductVersion", "0.01"},
        {"LegalTrademarks", ""},
    };
    // Comparing the whole map catches a missing key, an extra key and any text that differs.
    EXPECT_EQ(strings, expected);
}

} // namespace
} // namespace obrin::test

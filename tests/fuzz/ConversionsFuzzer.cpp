// Differential fuzzing of the number conversions against the reference reading: every input
// is a text, and the product must give the same number, or the same error with the same
// message, as the reference; the number must also survive IntToStr and back.

#include "ReferenceNumbers.h"
#include "Report.h"

#include "runtime/Conversions.h"
#include "runtime/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

using obrin::fuzz::printable;
using obrin::fuzz::referenceIntToStr;
using obrin::fuzz::referenceNoNumberMessage;
using obrin::fuzz::referenceStrToInt;
namespace runtime = obrin::runtime;

[[noreturn]] void fail(const char *what, std::string_view text, const std::string &detail) {
    obrin::fuzz::fail(std::string(what) + "\n  text: '" + printable(text) + "'\n  " + detail);
}

// StrToInt's outcome: the number, or the message of the EConvertError it threw. Any other
// exception is a fault by itself.
struct Outcome {
    bool threw = false;
    std::int32_t value = 0;
    std::string message;
};

Outcome runStrToInt(std::string_view text) {
    Outcome out;
    try {
        out.value = runtime::StrToInt(text);
    } catch (const runtime::EConvertError &e) {
        out.threw = true;
        out.message = e.message();
        // what() is a C string: it can only hold the message up to a NUL of the text.
        if (std::string_view(out.message).substr(0, out.message.find('\0')) != e.what()) {
            fail("what() is not the message up to its first NUL", text, out.message);
        }
    } catch (const std::exception &e) {
        fail("StrToInt threw something other than EConvertError", text, e.what());
    } catch (...) {
        fail("StrToInt threw a non-standard exception", text, "");
    }
    return out;
}

void checkStrToInt(std::string_view text) {
    const auto expected = referenceStrToInt(text);
    const Outcome got = runStrToInt(text);

    if (expected) {
        if (got.threw) {
            fail("rejected a whole number", text,
                 "expected " + std::to_string(*expected) + ", got error: " + got.message);
        }
        if (got.value != *expected) {
            fail("wrong value", text,
                 "expected " + std::to_string(*expected) + ", got " + std::to_string(got.value));
        }
    } else {
        if (!got.threw) {
            fail("accepted a text that is no whole number", text,
                 "got " + std::to_string(got.value));
        }
        const std::string message = referenceNoNumberMessage(text);
        if (got.message != message) {
            fail("wrong error message", text,
                 "expected '" + printable(message) + "', got '" + printable(got.message) + "'");
        }
    }

    // The fallback must come back exactly when the text is no number, whatever its value;
    // a fallback derived from the text itself catches one that is mistaken for the result.
    std::int32_t derived = 0;
    if (!text.empty()) {
        std::memcpy(&derived, text.data(), std::min(text.size(), sizeof derived));
    }
    const std::int32_t fallbacks[] = {0,
                                      1000,
                                      -1,
                                      std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max(),
                                      derived};
    for (const std::int32_t fallback : fallbacks) {
        const std::int32_t got = runtime::StrToIntDef(text, fallback);
        const std::int32_t want = expected.value_or(fallback);
        if (got != want) {
            fail("StrToIntDef wrong", text,
                 "fallback " + std::to_string(fallback) + ": expected " + std::to_string(want) +
                     ", got " + std::to_string(got));
        }
    }
}

// IntToStr must write the reference's decimal text, and both it and the "$" form must read
// back to the same number.
void checkRoundTrip(std::int32_t value) {
    const std::string text = runtime::IntToStr(value);
    const std::string want = referenceIntToStr(value);
    if (text != want) {
        fail("IntToStr wrong", text, "for " + want);
    }
    const Outcome back = runStrToInt(text);
    if (back.threw || back.value != value) {
        fail("IntToStr does not read back", text, back.message);
    }

    const auto magnitude = static_cast<std::uint32_t>(
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value));
    char hex[16];
    std::snprintf(hex, sizeof hex, "%s$%X", value < 0 ? "-" : "", static_cast<unsigned>(magnitude));
    const Outcome hexBack = runStrToInt(hex);
    if (hexBack.threw || hexBack.value != value) {
        fail("hexadecimal text does not read back", hex, "for " + want + " " + hexBack.message);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    checkStrToInt(text);

    if (const auto value = referenceStrToInt(text)) {
        checkRoundTrip(*value);
    }
    // Also any 32-bit number straight from the bytes, so IntToStr meets every value and not
    // only those that happen to be spelled out.
    if (size >= 4) {
        std::int32_t raw = 0;
        std::memcpy(&raw, data + size - 4, 4);
        checkRoundTrip(raw);
    }
    return 0;
}

// A 128-bit digest of a sequence of fields: what tells a run that a page's
// inputs are those of the run before. Not cryptographic; two lanes of
// 64-bit mixing, each field taken with its length, so that ("ab", "c") and
// ("a", "bc") differ.
#pragma once

#include <cstdint>
#include <string_view>

struct DigestValue {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend bool operator==(const DigestValue& a, const DigestValue& b)
    {
        return a.high == b.high && a.low == b.low;
    }
    friend bool operator!=(const DigestValue& a, const DigestValue& b) { return !(a == b); }
};

class Digest {
public:
    Digest& Add(std::string_view text);
    Digest& Add(std::uint64_t number);
    Digest& Add(const DigestValue& value) { return Add(value.high).Add(value.low); }
    DigestValue Value() const;

private:
    void Mix(std::uint64_t word);

    std::uint64_t first = 0x243f6a8885a308d3;
    std::uint64_t second = 0x13198a2e03707344;
    std::uint64_t words = 0;
};

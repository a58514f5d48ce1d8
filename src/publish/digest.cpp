#include "publish/digest.h"

#include <cstring>

namespace {

constexpr std::uint64_t FirstPrime = 0x9e3779b185ebca87;
constexpr std::uint64_t SecondPrime = 0xc2b2ae3d27d4eb4f;

std::uint64_t RotateLeft(std::uint64_t word, int bits)
{
    return (word << bits) | (word >> (64 - bits));
}

// Spreads every bit of word over all of the result (MurmurHash3's finish).
std::uint64_t Avalanche(std::uint64_t word)
{
    word ^= word >> 33;
    word *= 0xff51afd7ed558ccd;
    word ^= word >> 33;
    word *= 0xc4ceb9fe1a85ec53;
    word ^= word >> 33;
    return word;
}

} // namespace

void Digest::Mix(std::uint64_t word)
{
    first = RotateLeft(first ^ (word * FirstPrime), 31) * SecondPrime;
    second = RotateLeft(second + (word * SecondPrime), 29) * FirstPrime ^ first;
    ++words;
}

Digest& Digest::Add(std::string_view text)
{
    Mix(text.size());
    while (text.size() >= 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data(), 8);
        Mix(word);
        text.remove_prefix(8);
    }
    if (!text.empty()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data(), text.size());
        Mix(word);
    }
    return *this;
}

Digest& Digest::Add(std::uint64_t number)
{
    Mix(number);
    return *this;
}

DigestValue Digest::Value() const
{
    const std::uint64_t high = Avalanche(first ^ words);
    return {high, Avalanche(second + high)};
}

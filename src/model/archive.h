// The byte stream of a project file: little-endian integers, counts and
// length-prefixed strings. Reading checks every length against what is left,
// so a corrupt file ends in tnFormatError and never in a huge allocation.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class tnFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class tnArchive {
public:
    // An empty archive to write into.
    tnArchive();
    // An archive that reads the given bytes.
    explicit tnArchive(std::string bytes);

    bool IsStoring() const { return storing; }

    void WriteInt(std::int32_t value);
    void WriteCount(std::uint32_t count);
    void WriteString(const std::string& text);

    std::int32_t ReadInt();
    std::uint32_t ReadCount();
    std::string ReadString();

    // Writes or reads, by the archive's direction.
    void Exchange(std::string& text);
    void Exchange(int& value);

    const std::string& Bytes() const { return bytes; }
    std::size_t Remaining() const { return bytes.size() - position; }

private:
    const char* Take(std::size_t count);
    std::uint32_t ReadLittleEndian(int width);
    // A string's length prefix; wide turns true at the wide-text marker.
    std::uint32_t ReadLength(bool& wide);
    void WriteLittleEndian(std::uint32_t value, int width);

    bool storing;
    std::string bytes;
    std::size_t position = 0;
};

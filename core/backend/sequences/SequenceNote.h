#pragma once

#include <string>

namespace Backend::SequenceManagement
{
// One note of a step: offsets added to the incoming note and velocity, or a rest.
class SequenceNote
{
  public:
    static constexpr int DEFAULT_LENGTH = 1920;

    SequenceNote() = default;
    // Up to three blank-separated tokens: a note offset, "V" and a velocity offset, "L" and a length,
    // "-" for a rest. An empty token is a rest; later tokens override earlier ones.
    explicit SequenceNote(const std::string& text);

    int getNote() const { return note; }
    int getVelocity() const { return velocity; }
    int getLength() const { return length; }
    bool isRest() const { return rest; }

    std::string toString() const;

    bool operator==(const SequenceNote& other) const;
    bool operator!=(const SequenceNote& other) const { return !(*this == other); }

  private:
    void readToken(const std::string& token);

    int note = 0;
    int velocity = 0;
    // Kept in the text and the files; playing a step does not use it.
    int length = DEFAULT_LENGTH;
    bool rest = false;
};
}  // namespace Backend::SequenceManagement

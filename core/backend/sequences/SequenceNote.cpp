/*
 * Reads one note of a step from its blank-separated tokens and writes it back in the same short
 * form, leaving out values at their defaults.
 */
#include "backend/sequences/SequenceNote.h"

#include "base/CppLib.h"

namespace Backend::SequenceManagement
{
namespace
{
// At most three tokens count; anything after the third is ignored.
constexpr int MAX_TOKENS = 3;
}  // namespace

SequenceNote::SequenceNote(const std::string& text)
{
    size_t position = 0;
    for (int i = 0; i < MAX_TOKENS; ++i)
    {
        readToken(CppLib::popToken(text, position, ' '));
        // Stopping at the end of the text matters: "5" reads one token and never reaches an empty
        // one that would make it a rest.
        if (position >= text.size())
            break;
    }
}

void SequenceNote::readToken(const std::string& token)
{
    if (token.empty())
    {
        rest = true;
        return;
    }
    const char first = token[0];
    // A number clears a rest set by an earlier token, so "- 5" is note 5 while "5 -" is a rest.
    if (first == 'V' || first == 'v')
        CppLib::stringToInt(token.substr(1), velocity);
    else if (first == 'L' || first == 'l')
        CppLib::stringToInt(token.substr(1), length);
    else if (token == "-")
        rest = true;
    else if (CppLib::stringToInt(token, note))
        rest = false;
}

std::string SequenceNote::toString() const
{
    // A rest shows its length but neither note nor velocity.
    std::string text;
    if (rest)
    {
        text = "-";
    }
    else
    {
        text = CppLib::intToString(note);
        if (velocity != 0)
            text += " V" + CppLib::intToString(velocity);
    }
    if (length != DEFAULT_LENGTH)
        text += " L" + CppLib::intToString(length);
    return text;
}

// Note and velocity are compared even for rests, so two rests that both print "-" can still
// differ.
bool SequenceNote::operator==(const SequenceNote& other) const
{
    return note == other.note && velocity == other.velocity && length == other.length && rest == other.rest;
}
}  // namespace Backend::SequenceManagement

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Backend
{
// The bytes of a bank file with the places of its programs, found by walking the XML structure rather than
// the lines: comments, CDATA sections, processing instructions and attribute values are passed over, so
// markup-like text inside them is never taken for a program, and programs are found however the file is
// laid out (one line, CR line ends, several programs on a line, tags split over lines, empty elements).
class BankText
{
  public:
    // A Program element that is a child of the root: from its "<" to just past its last ">".
    struct Range
    {
        size_t begin;
        size_t end;
    };

    // False when the bytes are no well-formed document with one root element as far as the walk sees, or
    // hold what it does not splice: a document type declaration (the readers drop such documents) or
    // UTF-16 text.
    bool parse(std::string bytes);

    // The bytes as parsed, except that a root written as an empty-element tag is split into a start tag
    // and an end tag, so that programs can go between them.
    const std::string& getText() const { return text; }
    const std::vector<Range>& getPrograms() const { return programs; }
    // Where the root's end tag starts.
    size_t getRootEnd() const { return rootEnd; }

    // The start of the line holding pos when only blanks and tabs stand before pos on it; otherwise pos.
    size_t wholeLineBefore(size_t pos) const;
    // Past the line end that follows pos when only blanks and tabs stand between; otherwise pos.
    size_t wholeLineAfter(size_t pos) const;

  private:
    std::string text;
    std::vector<Range> programs;
    size_t rootEnd = 0;
};
}  // namespace Backend

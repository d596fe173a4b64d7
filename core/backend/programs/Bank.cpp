/*
 * Reads a bank file's program names: each "Program" child of the root adds its "name" attribute,
 * in file order. Children with other tags are skipped.
 */
#include "backend/programs/Bank.h"

#include "base/XmlDocument.h"

namespace Backend
{
void Bank::loadProgramNames()
{
    // Cleared first, so an empty path leaves no names from an earlier bank.
    names.clear();
    if (path.empty())
    {
        return;
    }
    const XmlDocument document(path, true);
    readProgramNames(document.getRootElement());
}

bool Bank::isBankFile(const std::string& file)
{
    return !CppLib::isBlank(file) && XmlDocument(file, true).getRootElement().getTagName() == "Bank";
}

void Bank::readProgramNames(const XmlElement& root)
{
    names.clear();
    for (XmlElement child = root.begin(); child != root.end(); child.next())
    {
        if (child.getTagName() == "Program")
        {
            names.push_back(child.getAttribute("name"));
        }
    }
}
}  // namespace Backend

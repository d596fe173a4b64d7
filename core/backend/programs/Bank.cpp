#include "backend/programs/Bank.h"

#include "base/XmlDocument.h"

namespace Backend
{
void Bank::loadProgramNames()
{
    names.clear();
    if (path.empty())
    {
        return;
    }
    const XmlDocument document(path, true);
    const XmlElement root = document.getRootElement();
    for (XmlElement child = root.begin(); child != root.end(); child.next())
    {
        if (child.getTagName() == "Program")
        {
            names.push_back(child.getAttribute("name"));
        }
    }
}
}  // namespace Backend

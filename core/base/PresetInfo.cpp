/*
 * Builds a preset's list entry from its file: base name and root merge flag.
 */
#include "base/PresetInfo.h"

#include "base/CppLib.h"
#include "base/XmlDocument.h"

PresetInfo::PresetInfo(const std::string& path)
    : name(CppLib::getBaseName(path))
    , merge(XmlDocument(path, true).getRootElement().getBoolAttribute("merge", false))
{
}

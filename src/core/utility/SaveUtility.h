// Records as JSON files in the data folder. Errors reach the caller, a missing or malformed file among them.
#pragma once

#include "engine/base/Json.h"

#include <string>
#include <string_view>

namespace cb::SaveUtility {

void SaveText(std::string_view a_text, std::string_view a_relativePath);
std::string LoadText(std::string_view a_relativePath);

template <class T>
void SaveJSON(const T& a_record, std::string_view a_relativePath)
{
    SaveText(ToJson(a_record), a_relativePath);
}

template <class T>
T LoadJSON(std::string_view a_relativePath)
{
    return FromJson<T>(LoadText(a_relativePath));
}

// Does nothing when there is no such file.
void DeleteJSON(std::string_view a_relativePath);

} // namespace cb::SaveUtility

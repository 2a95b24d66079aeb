// Lists the audio components for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& a_types);

} // namespace cb

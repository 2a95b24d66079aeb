/*
 * Passes the bytes to FontFace, whose exceptions reach the caller.
 */
#include "engine/text/Font.h"

#include "engine/text/FontFace.h"

namespace cb {

Font::Font(std::string a_bytes) : m_face(FontFace::FromBytes(std::move(a_bytes))) {}

} // namespace cb

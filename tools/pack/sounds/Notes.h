// Reads the note lists of sound recipes, such as "C4 E4:2 - C4+E4+G4 | x".
#pragma once

#include <string>
#include <vector>

namespace cb::pack {

struct Note {
    double start = 0;  // in steps
    double length = 1; // in steps
    double hertz = 440;
};

struct Phrase {
    std::vector<Note> notes;
    double length = 0; // in steps, rests included
};

// Throws on a word that is no note.
Phrase ParseNotes(const std::string& a_text);

} // namespace cb::pack

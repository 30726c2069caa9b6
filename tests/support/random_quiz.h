#pragma once
// Random quizzes for the property tests: the key script that writes and takes one (random counts, texts
// with commas, quotes, blanks and characters above 127, RESTART and BACK at random places, lines that get
// "Redo from start", random selections), and the fields that line input must return on the way.

#include <random>
#include <string>
#include <vector>

namespace askalot::testing {

struct RandomQuiz {
    std::string keys;                 // a key script, as askalot-headless reads it
    std::vector<std::string> fields;  // every field line input returns, in order
    int questionsAsked = 0;
};

RandomQuiz randomQuiz(std::mt19937& random);

}  // namespace askalot::testing

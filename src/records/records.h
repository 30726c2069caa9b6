#pragma once
// The two records of a run: the quiz as written and the results of taking it. Every text is held as typed
// and never converted to a number; all tests on them compare whole texts.

#include <array>
#include <string>

namespace askalot {

struct QuizQuestion {
    std::string questionText;
    std::array<std::string, 3> choices;
    std::string correctAnswer;
};

inline constexpr int kQuestionSlots = 10;

struct QuizDefinition {
    std::string title;
    std::string questionCount;                           // as typed; an empty answer is stored as "10"
    std::array<QuizQuestion, kQuestionSlots> questions;  // slot k is questions[k - 1]

    QuizQuestion& question(int k) { return questions[static_cast<std::size_t>(k - 1)]; }
    const QuizQuestion& question(int k) const { return questions[static_cast<std::size_t>(k - 1)]; }
};

struct QuizAttempt {
    std::array<std::string, kQuestionSlots> selections;  // slot k is selections[k - 1]
    float score = 0.0f;
};

enum class EntryOutcome { finished, restartRequested };

}  // namespace askalot

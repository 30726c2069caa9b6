#pragma once
// The program's main routine: the phases of one run in order, with the loop back from question entry to
// the count question. It ends the run through endProgram, which does not return.

#include <functional>

#include "records/records.h"

namespace askalot {

struct Services;

// Told the quiz once it is written, before it is taken: the page offers it as a link. It only reads.
using QuizWritten = std::function<void(const QuizDefinition&)>;

[[noreturn]] void runProgram(Services& services);
// The same, and `quizWritten` is told the quiz once it is written.
[[noreturn]] void runProgramTellingQuiz(Services& services, const QuizWritten& quizWritten);

// The run from the count prompt on, as the opening and welcome screens leave the services: authoring, quiz
// taking, the score and the closing screen, then the end.
[[noreturn]] void runFromCountPrompt(Services& services, const QuizWritten& quizWritten = {});

}  // namespace askalot

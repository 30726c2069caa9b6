#pragma once
// A written quiz as the bytes of a link: the count as typed, the title, and the questions the count asks
// for with their choices and right answers. A link holds only what the program could have taken: texts
// that its line editor types and its field rules give back, and answers it accepts.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "machine/platform.h"
#include "records/records.h"

namespace askalot {

// The questions that a count asks for: "1" to "9" that many, any other text ten.
int questionsAskedFor(const std::string& questionCount);

std::vector<uint8_t> quizLinkBytes(const QuizDefinition& quiz);

struct QuizFromLink {
    std::optional<QuizDefinition> quiz;
    std::string problem;  // why there is none, for the page to show
};

QuizFromLink quizOfLinkBytes(std::span<const uint8_t> bytes);

// The line to type for a text so that the field rules give it back, if the line editor can type one.
std::optional<std::string> typedLine(const std::string& text);

// The author's part of a run that writes the quiz: every answer typed, each with its Enter.
std::vector<Input> keysOfAuthor(const QuizDefinition& quiz);

}  // namespace askalot

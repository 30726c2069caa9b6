"""The quiz that the benchmark writes and takes: ten questions, typed only with the keys the benchmark
presses (lower-case letters, digits and blanks), answered right and wrong by turns."""

TITLE = "the bench quiz"
QUESTIONS = [
    ("what is two plus two", ("three", "four", "five"), "2"),
    ("which colour is the sky", ("blue", "green", "red"), "1"),
    ("how many legs has a spider", ("six", "ten", "eight"), "3"),
    ("what is the capital of france", ("lyon", "paris", "nice"), "2"),
    ("which planet is red", ("mars", "venus", "saturn"), "1"),
    ("what do bees make", ("milk", "silk", "honey"), "3"),
    ("how many days has a week", ("five", "seven", "nine"), "2"),
    ("which animal barks", ("dog", "cat", "fish"), "1"),
    ("what is frozen water", ("steam", "sand", "ice"), "3"),
    ("how many sides has a square", ("three", "four", "six"), "2"),
]
# Right for the odd questions, wrong for the even ones: both verdicts and their tones are heard.
SELECTIONS = [answer if number % 2 else str(int(answer) % 3 + 1)
              for number, (_, _, answer) in enumerate(QUESTIONS, start=1)]


def line_answers():
    """What is typed at each line input of the run, in order."""
    answers = [str(len(QUESTIONS)), TITLE]
    for text, choices, answer in QUESTIONS:
        answers += [text, *choices, answer]
    return answers + SELECTIONS


def key_script():
    """The same run as a key script of the headless runner: a blank for each key read."""
    entry = "".join(answer + "\n" for answer in line_answers()[:-len(SELECTIONS)])
    taking = "".join(selection + "\n " for selection in SELECTIONS)
    # The instructions' key, then each selection with the key under its verdict, the score's and the end's.
    return entry + " " + taking + "  "

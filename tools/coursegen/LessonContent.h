#pragma once
// What the activity pages of each lesson show: the sounds it teaches, syllables with tone marks
// and a few words in characters. The course table's samples head each list.
#include <string>
#include <vector>

#include "course/CourseTable.h"

namespace coursegen {

struct Word {
    std::string characters;
    std::string pinyin;
};

struct LessonContent {
    std::vector<std::string> units;      // the initials or finals the lesson teaches: "d", "t", "n", "l"
    std::vector<std::string> syllables;  // at least eight, tone-marked
    std::vector<Word> words;             // at least four
};

const LessonContent& lessonContent(int lesson);

// A syllable split after its initial ("zh" + "ī"); a syllable with no initial gives "" first.
std::pair<std::string, std::string> splitSyllable(const std::string& syllable);

// The k-th entry (from 0) of a list, going round when k runs past its end.
template <typename T>
const T& nth(const std::vector<T>& list, std::size_t k) {
    return list[k % list.size()];
}

}  // namespace coursegen

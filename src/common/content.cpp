/*
 * Fills the tables of words, colours, instructions and clip names that activities draw from. The
 * constructor sets every list once, and takes the two longest tables from helpers that build them
 * as fresh values. Global derives from Content, so the tables are ready before Global's own
 * members are built. Order carries meaning in some of them: instructions are looked up by row
 * number, and the list of colours promises which two come first.
 */
#include "common/content.hpp"

#include <numeric>

namespace wavora {

namespace {

// The keys are single lowercase letters, written like the entries of alphabet, so a letter from
// there finds its row. All 26 are present with at least one word. The letters n, p, r, s, w, x and
// y have exactly one, so code that wants two different words for a letter can't count on them.
std::map<std::string, Names> wordsByLetter() {
    // A map holds one row for each key, so a second row for "a" would not add its words to the
    // first. Extend the letter's list instead.
    return {
        {"a", {"apple", "ant", "anchor"}},
        {"b", {"banana", "bee"}},
        {"c", {"carrot", "cherry"}},
        {"d", {"dog", "doll", "duck"}},
        {"e", {"elephant", "egg"}},
        {"f", {"fish", "frog"}},
        {"g", {"grape", "gift"}},
        {"h", {"horse", "hat"}},
        {"i", {"ice-cream", "igloo"}},
        {"j", {"jelly", "jacket"}},
        {"k", {"key", "kite"}},
        {"l", {"lemon", "lion"}},
        {"m", {"monkey", "mango"}},
        {"n", {"notebook"}},
        {"o", {"orange", "octopus"}},
        {"p", {"pig"}},
        {"q", {"queen", "quail"}},
        {"r", {"rabbit"}},
        {"s", {"shoes"}},
        {"t", {"tomato", "turtle"}},
        {"u", {"umbrella", "unicorn"}},
        {"v", {"vase", "van"}},
        {"w", {"wreath"}},
        {"x", {"xylophone"}},
        {"y", {"yoyo"}},
        {"z", {"zebra", "zipper"}},
    };
}

// titleRow takes the row number noted after each entry, which isn't the number in the id. The two
// agree up to 26, then the ids skip: titleRow(27) gives "play28" and titleRow(49) gives "play69".
// Both titleRow(0) and titleRow(50) throw std::out_of_range, as 0 - 1 turns into a huge index and
// the last valid index is 48.
std::vector<TitleRow> titleRows() {
    // A row put in the middle renumbers the rows below it, so new ones go at the end. The ids
    // aren't sorted: row 44 holds "play67", between "play54" and "play58".
    return {
        {"play1", "Pop the bubbles to learn these numbers"},                             // 1
        {"play2", "Pop the bubbles to learn the names of these fruits"},                 // 2
        {"play3", "Pop the bubbles to learn the names of these animals"},                // 3
        {"play4", "Let's learn this number"},                                            // 4
        {"play5", "Tap these shapes to learn their names"},                              // 5
        {"play6", "Let's count together"},                                               // 6
        {"play7", "Let's spell this word together"},                                     // 7
        {"play8", "Let's tap these numbers"},                                            // 8
        {"play9", "Let's tap the uppercase letters and the matching lowercase letters"}, // 9
        {"play10", "Let's learn about colors"},                                          // 10
        {"play11", "Pop these bubbles to count them"},                                   // 11
        {"play12", "Please tap these animals"},                                          // 12
        {"play13", "Find the matching pairs"},                                           // 13
        {"play14", "Tap these letters in order"},                                        // 14
        {"play15", "Tap these numbers in order"},                                        // 15
        {"play16", "Let's learn these colors"},                                          // 16
        {"play17", "Tap the numbers to match them to the right amount of pearls"},       // 17
        {"play18", "Can you please help the wavora find the letters she wants?"},        // 18
        {"play19", "Can you please help the wavora find the numbers she wants?"},        // 19
        {"play20", "Can you please help the wavora find the fruits she wants?"},         // 20
        {"play21", "Can you please help the wavora find the shapes she wants?"},         // 21
        {"play22", "Can you please help the wavora find the colors she wants?"},         // 22
        {"play23", "Let's learn these numbers together"},                                // 23
        {"play24", "Let's learn these letters together"},                                // 24
        {"play25", "Let's learn how to trace this number"},                              // 25
        {"play26", "Let's learn how to trace this letter"},                              // 26
        {"play28", "Let's count these seashells"},                                       // 27
        {"play29", "Let's compare"},                                                     // 28
        {"play31", "Let's learn uppercase letters and lowercase letters"},               // 29
        {"play32", "Please tap these colors"},                                           // 30
        {"play33", "Let's learn about positions"},                                       // 31
        {"play34", "Tap these numbers to match them to the right amount of pearls"},     // 32
        {"play39", "Let's learn about height"},                                          // 33
        {"play40", "Tap the numbers to match them to the correct pictures"},             // 34
        {"play43", "Let's learn these fruits"},                                          // 35
        {"play44", "Let's learn these animals"},                                         // 36
        {"play45", "Let's learn these shapes"},                                          // 37
        {"play49", "Let's learn about size"},                                            // 38
        {"play50", "Let's learn letter"},                                                // 39
        {"play51", "Tap the letters the crab is thinking of"},                           // 40
        {"play52", "Tap the numbers the crab is thinking of"},                           // 41
        {"play53", "Tap to count"},                                                      // 42
        {"play54", "Let's tap these letters"},                                           // 43
        {"play67", "Tap the fruits the crab is thinking of"},                            // 44
        {"play58", "Please tap these fruits"},                                           // 45
        {"play59", "Please tap these letters"},                                          // 46
        {"play65", "Let's learn about length"},                                          // 47
        {"play68", "Tap the color the crab is thinking of"},                             // 48
        {"play69", "Tap the shape the crab is thinking of"},                             // 49
    };
}

} // namespace

// No list is built from another, so these statements can stand in any order, except that sceneName
// has to be sized before it is numbered.
Content::Content() {
    // The position equals the value, number[7] being "7". Zero is included, which makes eleven
    // entries.
    number = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // Counts on the letters being contiguous in the character set, as they are in ASCII.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // Builds a string of one copy of the letter. The count comes first: with the arguments
        // swapped, 'a' would give 97 copies of the character with code 1.
        alphabet.emplace_back(1, letter);
    }
    // Not in alphabetical order, which makes no difference to isVowel, as it looks through the
    // whole list it is given. With this list y is no vowel.
    vowel = {"o", "a", "e", "u", "i"};
    // These fruits, and the animals below, also stand in the vocabulary under their first letter,
    // so a word that is renamed has to change in both places.
    fruit = {"apple", "banana", "cherry", "grape", "lemon", "mango", "orange", "tomato"};
    animal = {"dog",    "duck",  "elephant", "fish",    "lion", "monkey", "rabbit", "frog",
              "turtle", "zebra", "ant",      "octopus", "pig",  "quail",  "bee"};
    // Nine words of three letters, then nine of four. "cat" and "lamp" are not in the vocabulary,
    // so a word from here can't be assumed to be found there. "bee", "egg" and "yoyo" repeat a
    // letter, so a letter alone doesn't settle a position in the word.
    spell = {"ant",  "bee",  "dog",  "cat",  "key",  "pig",  "van",  "hat",  "egg",
             "lion", "duck", "fish", "frog", "gift", "kite", "lamp", "vase", "yoyo"};
    shape = {"rectangle", "square", "triangle", "circle"};
    vocabulary = wordsByLetter();
    // White and black hold positions 0 and 1 and the other seven start at 2, so new colours belong
    // after them. Some tints differ from the pure colour: green is 141, 198, 63.
    color = {
        {"white", Colour::bytes(255, 255, 255)}, {"black", Colour::bytes(0, 0, 0)},
        {"yellow", Colour::bytes(255, 255, 0)},  {"red", Colour::bytes(255, 0, 0)},
        {"orange", Colour::bytes(255, 165, 0)},  {"blue", Colour::bytes(0, 0, 255)},
        {"green", Colour::bytes(141, 198, 63)},  {"pink", Colour::bytes(255, 0, 255)},
        {"purple", Colour::bytes(126, 11, 128)},
    };
    title = titleRows();
    // iota only writes over elements that exist, so on a vector left empty it would do nothing.
    sceneName.resize(activityCount);
    // Counts from 1, so sceneName[0] is 1 and sceneName[68] is 69. There are only 49 title rows,
    // so an activity's number can't stand in for its row.
    std::iota(sceneName.begin(), sceneName.end(), 1);
    // Bare names without folder or extension: with Global's default settings, clipPath("amazing")
    // gives "audio/common/amazing.mp3".
    audioTrue = {"allright",  "amazing",  "awesome",       "congratulations", "excellent",
                 "fantastic", "terrific", "youarethebest", "youdidit"};
    audioFalse = {"ohitisnotthisone", "pleasetryagain", "tryanotherone"};
}

} // namespace wavora

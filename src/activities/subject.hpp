#pragma once

#include "common/content.hpp"

namespace wavora {

class Random;

/// What a board teaches. An item of any subject is known by its name ("7", "b", "apple", "circle",
/// "red"), from which its picture and its clip follow.
enum class Subject { numbers, letters, fruits, animals, shapes, colours };

/// The names that one screen draws from. For letters these are the vowels or the consonants, never a
/// mix: a letter drawn from the whole alphabet decides which.
Names poolOf(Subject subject, const Content& content, Random& random);
/// That many different names of the pool, in the order drawn.
Names drawNames(Subject subject, int count, const Content& content, Random& random);
/// The picture of a small thing to count or to place: a seashell as often as a fruit.
std::string drawShellOrFruit(const Content& content, Random& random);

/// All but white, which is lost on a pale ground.
std::vector<NamedColour> strongColours(const Content& content);
/// All but white and black.
std::vector<NamedColour> brightColours(const Content& content);

/// The clip that says the name, as `play` takes it.
std::string nameClip(Subject subject, const std::string& name);
/// The item's picture. Of a shape or a colour this is the white layer that takes a tint...
std::string pictureOf(Subject subject, const std::string& name);
/// ...and this the untinted rim that lies under it.
std::string rimOf(Subject subject, const std::string& name);
Colour tintOf(const Content& content, const std::string& colourName);

} // namespace wavora

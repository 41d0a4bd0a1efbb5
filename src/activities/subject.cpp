/*
 * Turns subjects and names into what a board shows and says: pools of names, random draws from
 * them, and the paths of clips and pictures. folderOf gives the folder that nameClip puts before a
 * name, and pictureOf builds on nameClip, so apart from colours an item's clip and picture share
 * their path. Nothing is kept between calls.
 */
#include "activities/subject.hpp"

#include "common/func.hpp"
#include "engine/random.hpp"

#include <algorithm>

namespace wavora {

namespace {

Names vowelsOrConsonants(const Content& content, Random& random) {
    const auto isVowel = [&](const std::string& letter) { return Func::isVowel(content.vowel, letter); };
    // With 5 vowels among 26 letters, 21 of the letters lead to the consonants, so the two groups
    // don't come up equally often.
    if (isVowel(random.pick(content.alphabet))) {
        return content.vowel;
    }
    Names consonants = content.alphabet;
    std::erase_if(consonants, isVowel);
    return consonants;
}

Names colourNames(const Content& content) {
    // Sized in advance, because transform writes through begin() and doesn't grow the vector.
    Names names(content.color.size());
    std::ranges::transform(content.color, names.begin(), &NamedColour::name);
    return names;
}

/// Of the clips and of the pictures alike.
const char* folderOf(Subject subject) {
    switch (subject) {
    case Subject::numbers: return "number/";
    case Subject::letters: return "alphabet/";
    case Subject::shapes: return "shape/";
    case Subject::colours: return "color/";
    default: return "vocabulary/";
    }
}

} // namespace

Names poolOf(Subject subject, const Content& content, Random& random) {
    switch (subject) {
    case Subject::numbers: return content.number;
    case Subject::letters: return vowelsOrConsonants(content, random);
    case Subject::fruits: return content.fruit;
    case Subject::animals: return content.animal;
    case Subject::shapes: return content.shape;
    case Subject::colours: return colourNames(content);
    }
    return {};
}

Names drawNames(Subject subject, int count, const Content& content, Random& random) {
    // Names are taken out of this local pool, which keeps the drawn ones different, so count must
    // not be negative or above the pool's size. Letters have only the vowels or only the
    // consonants to draw from.
    Names pool = poolOf(subject, content, random);
    Names drawn(static_cast<std::size_t>(count));
    std::ranges::generate(drawn, [&] { return random.take(pool); });
    return drawn;
}

std::string drawShellOrFruit(const Content& content, Random& random) {
    if (random.between(0, 1) == 0) {
        return random.between(0, 1) == 0 ? "images/vat/dem_voso.png" : "images/vat/dem_vooc.png";
    }
    return pictureOf(Subject::fruits, random.pick(content.fruit));
}

std::vector<NamedColour> strongColours(const Content& content) {
    // Relies on white being the first entry, and so needs a list that isn't empty.
    return {content.color.begin() + 1, content.color.end()};
}

std::vector<NamedColour> brightColours(const Content& content) {
    return {content.color.begin() + 2, content.color.end()};
}

std::string nameClip(Subject subject, const std::string& name) {
    return folderOf(subject) + name;
}

std::string pictureOf(Subject subject, const std::string& name) {
    if (subject == Subject::colours) {
        return "images/color/color1.png";
    }
    // The shape "circle" gives "images/shape/circle2.png", and the number "7" gives
    // "images/number/7.png".
    return "images/" + nameClip(subject, name) + (subject == Subject::shapes ? "2.png" : ".png");
}

std::string rimOf(Subject subject, const std::string& name) {
    return subject == Subject::colours ? "images/color/color2.png" : "images/shape/" + name + "1.png";
}

Colour tintOf(const Content& content, const std::string& colourName) {
    const auto row = std::ranges::find(content.color, colourName, &NamedColour::name);
    // An unknown name gets a default Colour.
    return row == content.color.end() ? Colour{} : row->tint;
}

} // namespace wavora

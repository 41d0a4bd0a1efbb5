#pragma once

#include "engine/draw_list.hpp"
#include "engine/node.hpp"

namespace wavora {

/// A display object that draws something: it fills a box of its own size around its anchor.
class Shape : public Node {
public:
    using Node::Node;

    Size size;
    /// The point of the box that lies at (x, y), in fractions of its size.
    Point anchor{0.5, 0.5};

    Box box() const;
    std::optional<Box> bounds(const Affine& transform) const override { return transform(box()); }
    /// Nothing, for a picture that could not be loaded.
    virtual std::optional<Look> look() const = 0;
};

/// A picture, stretched to `size`, which starts as the picture's own.
class Image : public Shape {
public:
    Image(Stage& stage, const std::string& path);

    bool isLoaded() const { return picture_ != nullptr; }
    std::optional<Look> look() const override;

protected:
    void discard() override;

    std::shared_ptr<const Picture> picture_;
};

/// Frames of a sheet, counted from 1, shown one after the other in `time`.
struct Sequence {
    std::string name;
    std::vector<int> frames{1};
    Millis time{};
    int loopCount = 0; ///< 0 is for ever. After its last pass a sprite stays on its last frame.
};

/// A picture of frames, cut from left to right and then from top to bottom, of which one shows.
/// It starts still, on the first frame of its first sequence.
class Sprite final : public Image {
public:
    Sprite(Stage& stage, const std::string& path, Size frameSize, std::vector<Sequence> sequences);

    /// Goes on from the frame it shows.
    void play();
    void pause();
    /// Shows that sequence's first frame, still.
    void setSequence(std::string_view name);
    int frame() const;

    std::optional<Look> look() const override;

private:
    void discard() override;
    Millis elapsed() const;

    Size frameSize_;
    std::vector<Sequence> sequences_;
    std::size_t current_ = 0;
    Millis playedBefore_{};
    std::optional<Millis> playingSince_;
};

/// One line of text, white unless it is tinted.
class Text final : public Shape {
public:
    Text(Stage& stage, std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::optional<Look> look() const override { return TextLook{&text_, style_}; }

private:
    std::string text_;
    TextStyle style_;
};

class Rect final : public Shape {
public:
    Rect(Stage& stage, Size extent, const RectLook& initialStyle);

    RectLook style;

    std::optional<Look> look() const override { return style; }
};

class Button;

/// Display objects that move together, drawn in the order in which they were added.
/// It scales and turns about its origin.
class Group : public Node {
public:
    using Node::Node;

    /// In its own coordinates: nothing outside shows or can be touched.
    std::optional<Box> clip;
    Ref<Node> image;    ///< The child that stands for the group when the TV's focus outlines it.
    Ref<Button> button; ///< The child that the TV's fire key presses when the group has no handler.

    Ref<Group> addGroup();
    Ref<Image> addImage(const std::string& path, double scale = 1);
    Ref<Sprite> addSprite(const std::string& path, Size frameSize, std::vector<Sequence> sequences);
    Ref<Text> addText(std::string text, const TextStyle& style, Colour colour = Colour::white());
    Ref<Rect> addRect(Size size, const RectLook& style);
    Ref<Rect> addLine(Point from, Point to, double thickness, Colour colour);

    /// Makes any kind of display object; its constructor is given the stage and then `arguments`.
    template <std::derived_from<Node> T, typename... Arguments>
    Ref<T> add(Arguments&&... arguments) {
        Ref child(std::make_shared<T>(stage(), std::forward<Arguments>(arguments)...));
        insert(child);
        return child;
    }

    /// Takes an object from wherever it is and puts it in front of the other children.
    void insert(const Ref<Node>& child);
    void removeChildren();
    const std::vector<Ref<Node>>& children() const { return children_; }

    /// Makes (x, y) the centre of the children as they lie now. Children added later don't move it.
    void centreOnChildren();

    std::optional<Box> bounds(const Affine& transform) const override;

protected:
    void discard() override;

private:
    friend class Node;
    void detach(Node& child);

    std::vector<Ref<Node>> children_;
};

/// A push button around its centre, which shows its second picture while a finger is down on it.
class Button final : public Group {
public:
    Button(Stage& stage, const std::string& normal, const std::string& pressed);

    Callback onPress;
    Callback onRelease; ///< The finger that pressed it has lifted inside it.

    /// Stretches both pictures.
    void resize(Size size);

private:
    bool onTouch(const TouchEvent& event);
    void showPressed(bool isPressed);
    void discard() override;

    Ref<Image> normal_;
    Ref<Image> pressed_;
};

/// Gives `node` the tap rule: `onTap` runs when a finger that went down on it lifts inside it, edges
/// included, and `isOpen` held at both moments. Either way the touch goes to nothing behind it.
void onTap(const Ref<Node>& node, std::function<bool()> isOpen, Callback onTap);

/// Runs `action` whenever a touch ends on `node`, wherever it began.
void onTouchEnded(const Ref<Node>& node, Callback action);

} // namespace wavora

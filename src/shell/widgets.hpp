#pragma once

#include "engine/display.hpp"

/// The widget kit: a few small controls, each a display group made inside a parent.
namespace wavora::cdisplay {

/// Options of which exactly one is selected. Each is a group of its own, which the caller moves to
/// wherever it belongs, and which goes with the radio group all the same.
class RadioGroup final : public Group {
public:
    struct OptionLooks {
        std::string defaultFile;
        std::string overFile; ///< Shown while the option is selected.
        std::string id;
    };

    struct Option {
        Ref<Group> group;
        Ref<Image> images1; ///< Not selected.
        Ref<Image> images2; ///< Selected.
        int idx = 0;        ///< Its position, from 1.
        std::string index;  ///< Its id.
    };

    /// Told when another option has become the selected one.
    using Listener = std::function<void(const Option&)>;

    RadioGroup(Stage& stage, Listener onRelease) : Group(stage), onRelease_(std::move(onRelease)) {}

    std::vector<Option> radio;
    int isOn = 0; ///< The position of the selected option; 0 while there is none.

    /// The first option starts selected.
    Ref<Group> add(const OptionLooks& looks);
    /// Removes the options, wherever they are.
    void removet();

private:
    void select(int position);
    void showSelection() const;
    void discard() override;

    Listener onRelease_;
};

struct CheckBoxOptions {
    std::string checkFile;
    std::string uncheckFile;
    bool isOn = false;
    Callback onRelease;
};

/// A box that each tap ticks or unticks.
class CheckBox final : public Group {
public:
    CheckBox(Stage& stage, const CheckBoxOptions& options);

    bool isOn() const { return ticked_->isVisible; }
    /// Calls nothing back.
    void setChecked(bool isTicked);

private:
    Ref<Image> ticked_;
    Ref<Image> unticked_;
};

struct ClickImageOptions {
    /// The tap area by its centre and size. It lies over the pictures unless told otherwise.
    struct Bounds {
        std::optional<double> x;
        std::optional<double> y;
        std::optional<double> width;
        std::optional<double> height;
    };

    std::vector<std::string> images; ///< From "images/object/"; at least one.
    Bounds bounds;
    Callback onRelease;
};

/// Pictures of which each tap shows the next, round and round. It is placed by its centre.
class ClickImage final : public Group {
public:
    ClickImage(Stage& stage, const ClickImageOptions& options);

    int imageCurrent = 1; ///< The position of the one that shows.

    int imageMax() const { return static_cast<int>(images_.size()); }
    /// Shows the next picture.
    void action();

private:
    void showCurrent() const;

    std::vector<Ref<Image>> images_;
};

/// A bar that empties in a given time. It is placed by its centre.
class BarView final : public Group {
public:
    explicit BarView(Stage& stage);

    Ref<Image> view1; ///< The fill, whose mask slides off it.
    Ref<Image> view2; ///< The frame.

    void start(Millis time);
    void stop() const { transMask_.cancel(); }
    void pause() const { transMask_.pause(); }
    void resume() const { transMask_.resume(); }

private:
    Action transMask_;
};

struct TextStroke {
    TextStyle style;
    Colour fill;
    int width = 1;
    Colour stroke = Colour::black();
};

Ref<RadioGroup> newRadioButton(Group& parent, RadioGroup::Listener onRelease = {});
Ref<CheckBox> newCheckBox(Group& parent, const CheckBoxOptions& options);
Ref<ClickImage> newClickImage(Group& parent, const ClickImageOptions& options);
Ref<BarView> newBarView(Group& parent);
/// Outlined text, placed by its centre; nothing when there is no text.
Ref<Group> newTextStroke(Group& parent, const std::optional<std::string>& text, const TextStroke& look);

/// A widget takes all its parts with it.
inline void remove(const Ref<Node>& widget) {
    widget.remove();
}

} // namespace wavora::cdisplay

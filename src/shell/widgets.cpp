/*
 * Builds small controls out of pictures, text and transparent buttons. In the tappable ones a
 * shared helper lays a button over the pictures; its release changes the widget's state first and
 * then informs the listener. What shows follows from picture visibility, which the radio group and
 * the click image set from a position counted from 1, while the check box keeps its state in the
 * visibility itself. The factory functions at the end create each widget inside a parent.
 */
#include "shell/widgets.hpp"

#include "engine/stage.hpp"

#include <utility>

namespace wavora::cdisplay {

namespace {

constexpr Point barPlace{354, 14};

/// Makes the group's `button`: a transparent one, which does `action` and then tells the listener.
void addTapArea(Group& group, Size size, Callback action, Callback listener = {}) {
    group.button = group.add<Button>("images/empty.png", "images/empty.png");
    group.button->resize(size);
    group.button->onRelease = [action = std::move(action), listener = std::move(listener)] {
        action();
        if (listener) {
            listener();
        }
    };
}

} // namespace

Ref<Group> RadioGroup::add(const OptionLooks& looks) {
    // Positions start at 1, which leaves 0 free to mean that nothing is selected.
    const int position = static_cast<int>(radio.size()) + 1;
    auto option = addGroup();
    radio.push_back({.group = option,
                     .images1 = option->addImage(looks.defaultFile),
                     .images2 = option->addImage(looks.overFile),
                     .idx = position,
                     .index = looks.id});
    addTapArea(*option, radio.back().images1->size, [this, position] { select(position); });
    // The first option raises 0 to 1 and so becomes selected; later ones leave the selection
    // alone, so a 2 stays a 2.
    isOn = std::max(isOn, 1);
    showSelection();
    return option;
}

void RadioGroup::select(int position) {
    // A tap on the selected option ends here, without a call to the listener.
    if (std::exchange(isOn, position) == position) {
        return;
    }
    showSelection();
    if (onRelease_) {
        // Copies, because the listener may remove the whole group.
        Listener{onRelease_}(Option{radio.at(static_cast<std::size_t>(position - 1))});
    }
}

void RadioGroup::showSelection() const {
    for (const Option& option : radio) {
        option.images1->isVisible = option.idx != isOn;
        option.images2->isVisible = option.idx == isOn;
    }
}

void RadioGroup::removet() {
    // The list is emptied before the groups go, so the radio group no longer holds options that
    // are being removed.
    for (const Option& option : std::exchange(radio, {})) {
        option.group.remove();
    }
    isOn = 0;
}

void RadioGroup::discard() {
    // The options may have been moved out of this group, so they are removed one by one before the
    // group itself is discarded.
    removet();
    onRelease_ = nullptr;
    Group::discard();
}

CheckBox::CheckBox(Stage& stage, const CheckBoxOptions& options)
    : Group(stage), ticked_(addImage(options.checkFile)), unticked_(addImage(options.uncheckFile)) {
    // The tick flips before the listener is called, so isOn() already gives the new state there.
    addTapArea(*this, ticked_->size, [this] { setChecked(!isOn()); }, options.onRelease);
    setChecked(options.isOn);
}

void CheckBox::setChecked(bool isTicked) {
    ticked_->isVisible = isTicked;
    unticked_->isVisible = !isTicked;
}

ClickImage::ClickImage(Stage& stage, const ClickImageOptions& options) : Group(stage) {
    for (const std::string& name : options.images) {
        images_.push_back(addImage("images/object/" + name));
        images_.back()->anchor = {0, 0};
    }
    // The list must not be empty, or at() throws. By default the tap area takes its size from the
    // first picture and its centre from the last.
    const Size first = images_.at(0)->size;
    const Size last = images_.back()->size;
    const ClickImageOptions::Bounds& area = options.bounds;
    const Size size{area.width.value_or(first.width), area.height.value_or(first.height)};
    addTapArea(*this, size, [this] { action(); }, options.onRelease);
    button->moveTo(area.x.value_or(last.width / 2), area.y.value_or(last.height / 2));
    showCurrent();
    centreOnChildren();
}

void ClickImage::action() {
    // With three pictures the position goes 1, 2, 3 and then 3 % 3 + 1 = 1.
    imageCurrent = imageCurrent % imageMax() + 1;
    showCurrent();
}

void ClickImage::showCurrent() const {
    for (int position = 1; const Ref<Image>& picture : images_) {
        picture->isVisible = position++ == imageCurrent;
    }
}

BarView::BarView(Stage& stage)
    : Group(stage), view1(addImage("images/object/barview.png")),
      view2(addImage("images/object/barview2.png")) {
    view1->moveTo(barPlace);
    view2->moveTo(barPlace);
    view1->mask.picture = stage.loadPicture("images/object/barview3.png");
    centreOnChildren();
}

void BarView::start(Millis time) {
    // An earlier run is cancelled first, so that two animations don't move the same mask.
    stop();
    view1->mask.x = 0;
    transMask_ = view1->animate({.maskX = -view1->width(), .time = time});
}

Ref<RadioGroup> newRadioButton(Group& parent, RadioGroup::Listener onRelease) {
    return parent.add<RadioGroup>(std::move(onRelease));
}

Ref<CheckBox> newCheckBox(Group& parent, const CheckBoxOptions& options) {
    return parent.add<CheckBox>(options);
}

Ref<ClickImage> newClickImage(Group& parent, const ClickImageOptions& options) {
    return parent.add<ClickImage>(options);
}

Ref<BarView> newBarView(Group& parent) {
    return parent.add<BarView>();
}

Ref<Group> newTextStroke(Group& parent, const std::optional<std::string>& text, const TextStroke& look) {
    if (!text) {
        return {};
    }
    auto group = parent.addGroup();
    // The outline is made of shifted copies, one for each offset but the centre: 8 for a width of
    // 1, 24 for a width of 2, none for 0.
    for (int dx = -look.width; dx <= look.width; ++dx) {
        for (int dy = -look.width; dy <= look.width; ++dy) {
            if (dx != 0 || dy != 0) {
                group->addText(*text, look.style, look.stroke)->moveTo(dx, dy);
            }
        }
    }
    // Added last, so the fill lies over the outline's copies.
    group->addText(*text, look.style, look.fill);
    return group;
}

} // namespace wavora::cdisplay

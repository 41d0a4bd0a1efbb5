/*
 * Supplies the rules, the thought bubble and the presentation that the wishing boards share. A
 * layout starts from commonRules, changes what it needs and hands the result through the
 * constructor to FindWanted. Presenting an item is left to FindWanted on touch, while the TV has
 * its own sequence of flash, click and name.
 */
#include "activities/finding/wish.hpp"

namespace wavora {

namespace {

constexpr double bubbleScale = 0.65;
constexpr Millis tvLinger = 300ms; ///< How long a demonstrated item stays while its name is heard.

} // namespace

Wish::Wish(Game& owner, const Setting& setting, const FindingRules& rules)
    : FindWanted(owner,
                 {.titleRow = setting.titleRow,
                  .titleSize = setting.titleSize,
                  .entrance = Show::fromAbove,
                  .readyDelay = 1500ms,
                  .focus = {.style = setting.focus}},
                 rules),
      tvWaitsForName_(setting.tvWaitsForName) {}

FindingRules Wish::commonRules(bool onTv, Show nextThought) {
    return {
        .retryPause = 100ms,
        .nextThought = {.name = nextThought, .isSeen = !onTv},
        .reopens = 1000ms,
        .demonstration = {.leadIn = onTv ? 500ms : 0ms,
                          .thoughtExit = Hide::rise,
                          .secondThought = {.name = Show::fromBelow, .time = 200ms, .isSeen = !onTv},
                          .firstGap = onTv ? std::nullopt : std::optional<Millis>(500ms),
                          .waitWhenAlone = 300ms},
    };
}

Ref<Image> Wish::addThoughtBubble() {
    return viewgame->addImage("images/vat/think.png", bubbleScale);
}

// Heights grow downwards, hence the minus: with her centre at 600 and a height of 300, 0.25 gives
// 525.
double Wish::aboveMascot(double heights) const {
    return Wavora.MPause->y - heights * Wavora.MPause->contentHeight();
}

Task Wish::present(const Item& item, bool isFirst) {
    return isTv ? presentOnTv(item, isFirst) : FindWanted::present(item, isFirst);
}

/// Nothing swells here. The wanted item flashes with its name, the later ones with the click.
Task Wish::presentOnTv(const Item& item, bool isFirst) {
    if (!isFirst) {
        flashLayers(item);
    }
    co_await click();
    // Started without waiting, so that the first item's flash runs along with its name.
    const Action saying = play(item.clip);
    if (isFirst) {
        co_await flashLayers(item);
    }
    // With tvWaitsForName_, a later item whose name lasts 900 ms stays for 900 ms instead of 300.
    // The first one keeps the fixed linger either way.
    const Action staying = !isFirst && tvWaitsForName_ ? saying : wait(tvLinger);
    co_await staying;
}

// The layers flash together and the last one's Action stands for them all.
Action Wish::flashLayers(const Item& item) {
    Action flashing;
    for (const Face::Layer& layer : item.face.layers) {
        flashing = flash(layer.image);
    }
    return flashing;
}

} // namespace wavora

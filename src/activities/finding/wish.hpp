#pragma once

#include "activities/finding/find_wanted.hpp"

namespace wavora {

/// The mascot wishes for each of three items in turn, in a thought bubble above her head. These are the
/// rules that the jellyfish and the zigzag have in common.
class Wish : public FindWanted {
protected:
    static constexpr int itemCount = 3;

    /// What a layout says about itself.
    struct Setting {
        int titleRow = 0;
        PerBuild<double> titleSize;
        FocusStyle focus = FocusStyle::zoom;
        bool tvWaitsForName = false; ///< Later steps of the TV's demonstration keep the item until it is named.
    };

    Wish(Game& owner, const Setting& setting, const FindingRules& rules);

    /// For a layout to add its own to. `nextThought` is the way in which a new wish comes.
    static FindingRules commonRules(bool onTv, Show nextThought);

    Ref<Image> addThoughtBubble();
    /// The y that lies that many of the mascot's heights above her centre.
    double aboveMascot(double heights) const;

private:
    Task present(const Item& item, bool isFirst) final;
    void emptyBoard() final { viewgame->alpha = 0; }

    Task presentOnTv(const Item& item, bool isFirst);
    Action flashLayers(const Item& item);

    const bool tvWaitsForName_;
};

} // namespace wavora

/*
 * Builds a row of stars and segments under Root and turns a progress fraction into their filled or
 * empty states. DrawProgressItems clears the old nodes, creates new ones and lays them out, so it
 * has to run before a fill has anything to work on. FillProgress then settles the stars it can at
 * once and hands the segments a callback that marks the newly reached stars when their growth
 * ends. ItemsAlreadyMarked links one fill to the next: it tells old stars from new ones.
 */
#include "ui/ProgressBarBase.h"

#include <cmath>

#include "effects/NodeExtendetMethods.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Log.h"

namespace ss {

void ProgressBarBase::DrawProgressItems() {
    DestroyProgress();
    if (ItemsCount <= 0) {
        Log::Error("ProgressBar: incorrect ItemsCount");
        return;
    }
    InitItems();
    LayoutItems();
    LayoutProgressBar();
    // Star 0 counts as marked from the start, so the first fill treats only the stars from index 1
    // as new.
    ItemsAlreadyMarked = 0;
}

void ProgressBarBase::InitItems() {
    ProgressItems.clear();
    ProgressSegments.clear();
    Node* root = Root.Get();
    if (!root) return;
    auto instance = [root](const ObjectTemplate* t) -> Node* {
        if (!t) return nullptr;
        Node& node = t->Instantiate(root, false);
        node.GetTransform().SetLocalScale({1, 1, 1});
        return &node;
    };
    // A node without the expected component is logged and gets no list entry, though it stays
    // under Root; the lists can therefore be shorter than ItemsCount suggests.
    for (int i = 0; i < ItemsCount; ++i) {
        Node* node = instance(ProgressSegmentTemplate);
        auto* segment = node ? node->GetComponent<ProgressSegmentBase>() : nullptr;
        if (!segment) {
            Log::Error("ProgressBar: the segment template holds no ProgressSegmentBase");
            continue;
        }
        InitProgressSegment(*segment);
        segment->CountMarketStarsBefore = static_cast<float>(i);
        segment->SetEmpty();
        ProgressSegments.emplace_back(*segment);
    }
    for (int i = 0; i <= ItemsCount; ++i) {
        Node* node = instance(ProgressItemTemplate);
        auto* item = node ? node->GetComponent<ProgressItemBase>() : nullptr;
        if (!item) {
            Log::Error("ProgressBar: the star template holds no ProgressItemBase");
            continue;
        }
        // Both flags must be set before SetEmpty: ProgressStar reads them there to keep the first
        // star filled and to choose the last star's sprite.
        item->IsFirst(i == 0);
        item->IsLast(i == ItemsCount);
        InitProgressItem(*item);
        item->SetEmpty();
        ProgressItems.emplace_back(*item);
    }
}

void ProgressBarBase::DestroyProgress() {
    if (Node* root = Root.Get()) NodeExtendetMethods::RemoveAllChild(*root);
}

void ProgressBarBase::FillProgress(float progress, bool animateNewItems) {
    Node* root = Root.Get();
    if (ProgressItems.empty() || !GetNode().ActiveInHierarchy() || !root || !root->ActiveInHierarchy())
        return;
    // With 6 stars and progress 0.5, floor(5 * 0.5) gives 2, so stars 0 to 2 count as reached. A
    // negative progress gives 0.
    const float marked = std::floor(static_cast<float>(ProgressItems.size() - 1) * progress);
    const auto itemsToMark = static_cast<std::uint16_t>(marked < 0 ? 0 : marked);
    // Stars marked by the previous fill are filled at once, without animation. If progress has
    // dropped, the emptying loop below runs later and has the last word.
    for (std::size_t k = 0; k <= ItemsAlreadyMarked && k < ProgressItems.size(); ++k)
        if (ProgressItemBase* item = ProgressItems[k].Get()) item->SetFill();
    const std::uint16_t previous = ItemsAlreadyMarked;
    // The callback can run after this method has returned and ItemsAlreadyMarked has moved on, so
    // it carries its own copies of the star handles and of the old index.
    const std::vector<Handle<ProgressItemBase>> items = ProgressItems;
    auto fill = [items, previous, itemsToMark, animateNewItems] {
        for (std::size_t k = previous + 1u; k <= itemsToMark && k < items.size(); ++k) {
            ProgressItemBase* item = items[k].Get();
            if (!item) continue;
            if (animateNewItems)
                item->AnimateFill();
            else
                item->SetFill();
        }
    };
    for (std::size_t k = itemsToMark + 1u; k < ProgressItems.size(); ++k)
        if (ProgressItemBase* item = ProgressItems[k].Get()) item->SetEmpty();
    for (const Handle<ProgressSegmentBase>& h : ProgressSegments)
        if (ProgressSegmentBase* segment = h.Get())
            segment->FillProgress(static_cast<float>(ItemsCount) * progress, fill, animateNewItems);
    ItemsAlreadyMarked = itemsToMark;
}

void ProgressBarBase::FillProgress(int markedItems, bool animateNewItems) {
    // The casts come before the division because integers would truncate: 2 of 5 must give 0.4,
    // not 0.
    FillProgress(static_cast<float>(markedItems) / static_cast<float>(ItemsCount), animateNewItems);
}

}  // namespace ss

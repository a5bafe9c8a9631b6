#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "panels/common/ListEntry.h"
#include "shell/windows/Windows.h"

namespace engine {
class ScrollView;
}

/// A window that is one scrolling list of `ListEntry` cards, which are made once and then only refilled.
class ListPanel : public Varnik::Windows {
public:
    /// Pops an entry in, the later the further down it is.
    engine::Routine ShowItem(int index, engine::Ref<ListEntry> entry);

protected:
    /// First step of `Init`: the name of the scroll view, and the path of the entries' template.
    void SetUpList(std::string_view view, std::string_view entryTemplate);

    /// Appends an entry that shows `row`.
    template <class Entry, class Row>
    void AddEntry(const Row& row) {
        auto& entry = entryPrefab_.Instantiate<Entry>(Content());
        entry.SetData(row);
        entry.RefreshBadge();
        entries.emplace_back(entry);
    }

    /// After a change of level: shows `row` on the entry of its group, and refreshes every badge.
    template <class Entry, class Row>
    void ShowRow(const Row& row) {
        for (const auto& entry : entries) {
            if (entry->Group() == row.Group) static_cast<Entry&>(*entry).SetData(row);
        }
        RefreshBadges();
    }

    void RefillAll();
    void RefreshBadges();
    /// The node that holds the entries.
    engine::Node& Content() const;

    engine::Ref<engine::ScrollView> scrollRect;
    /// In the order of their table.
    std::vector<engine::Ref<ListEntry>> entries;

private:
    engine::Prefab entryPrefab_;
};

// A control array: elements addressed by index, the design element first;
// elements loaded at run time copy the design element's size, colours and
// pointer and start hidden. A windowed element takes its place in the
// stacking order just above the array's other elements, so controls made
// above the design element stay above the grown ones.
#pragma once

#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace ui {

template <class T>
class ControlArray {
public:
    // How a new element is made from the design element.
    using Cloner = std::function<std::unique_ptr<T>(const T& design)>;

    ControlArray() = default;
    explicit ControlArray(Cloner cloner) : cloner_(std::move(cloner)) {}

    // Adds a design-time element.
    T& add(int index, std::unique_ptr<T> element)
    {
        T& ref = *element;
        items_[index] = std::move(element);
        return ref;
    }

    // Loads element index at run time from the lowest design element.
    T& load(int index)
    {
        if (items_.count(index))
            throw std::logic_error("control array element already loaded");
        if (items_.empty() || !cloner_)
            throw std::logic_error("control array has no design element");
        auto element = cloner_(*items_.begin()->second);
        element->hide();
        if constexpr (std::is_base_of_v<QWidget, T>)
            stackWithArray(*element);
        return add(index, std::move(element));
    }

    T& operator[](int index) const
    {
        auto it = items_.find(index);
        if (it == items_.end())
            throw std::out_of_range("control array index not loaded");
        return *it->second;
    }
    bool contains(int index) const { return items_.count(index) != 0; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

private:
    // Puts a new windowed element right above the highest element already
    // in the array among its siblings.
    void stackWithArray(QWidget& element)
    {
        QWidget* parent = element.parentWidget();
        if (!parent)
            return;
        const QObjectList& siblings = parent->children();
        qsizetype highest = -1;
        for (const auto& [i, item] : items_) {
            const QWidget* w = item.get();
            if (w->parentWidget() == parent)
                highest = std::max(highest, siblings.indexOf(w));
        }
        if (highest < 0)
            return;
        for (qsizetype k = highest + 1; k < siblings.size(); ++k) {
            QObject* o = siblings.at(k);
            if (o != &element && o->isWidgetType()) {
                element.stackUnder(static_cast<QWidget*>(o));
                return;
            }
        }
    }

    std::map<int, std::unique_ptr<T>> items_;
    Cloner cloner_;
};

} // namespace ui

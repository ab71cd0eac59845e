// A control array: elements addressed by index, the design element first;
// elements loaded at run time copy the design element's size, colours and
// pointer and start hidden.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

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
    std::map<int, std::unique_ptr<T>> items_;
    Cloner cloner_;
};

} // namespace ui

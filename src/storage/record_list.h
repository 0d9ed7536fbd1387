// TRecordList: an ordered list of (data position, record number) pairs, the
// form in which the table layer keeps each index's order and a table
// component the records it shows. A sequence container with positional
// access like std::vector, kept in blocks of at most kBlockSize entries, so
// that an insert, an erase or a move in the middle shifts one block and the
// start positions of the blocks after it instead of the whole list. A
// position is found by a binary search over the block starts; a run of
// neighbouring positions (a scan, a search narrowing in) stays in one block
// and finds it at once.
//
// Iterators are random-access and stay valid across reads; like a vector's,
// they are invalidated by every insert and erase. Not thread-safe, reads
// included (the lookup remembers the block it last found).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace storage {

struct TRecordListItem {
    std::int32_t DataPosition = 0;
    std::int32_t RecordNumber = 0;
    bool operator==(const TRecordListItem &) const = default;
};

class TRecordList {
public:
    static constexpr std::size_t kBlockSize = 4096;

    using value_type = TRecordListItem;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = TRecordListItem &;
    using const_reference = const TRecordListItem &;

    template <bool Const>
    class TIterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = TRecordListItem;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const TRecordListItem *, TRecordListItem *>;
        using reference = std::conditional_t<Const, const TRecordListItem &, TRecordListItem &>;
        using TOwner = std::conditional_t<Const, const TRecordList, TRecordList>;

        TIterator() = default;
        TIterator(TOwner *list, std::size_t position) : list_(list), position_(position) {}
        // A mutable iterator converts to a const one.
        template <bool C = Const, class = std::enable_if_t<C>>
        TIterator(const TIterator<false> &other) : list_(other.list_), position_(other.position_)
        {
        }

        reference operator*() const { return (*list_)[position_]; }
        pointer operator->() const { return &(*list_)[position_]; }
        reference operator[](difference_type n) const { return (*list_)[Shifted(n)]; }
        TIterator &operator++() { ++position_; return *this; }
        TIterator operator++(int) { TIterator old = *this; ++position_; return old; }
        TIterator &operator--() { --position_; return *this; }
        TIterator operator--(int) { TIterator old = *this; --position_; return old; }
        TIterator &operator+=(difference_type n) { position_ = Shifted(n); return *this; }
        TIterator &operator-=(difference_type n) { position_ = Shifted(-n); return *this; }
        friend TIterator operator+(TIterator it, difference_type n) { return it += n; }
        friend TIterator operator+(difference_type n, TIterator it) { return it += n; }
        friend TIterator operator-(TIterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const TIterator &a, const TIterator &b)
        {
            return static_cast<difference_type>(a.position_) - static_cast<difference_type>(b.position_);
        }
        friend bool operator==(const TIterator &a, const TIterator &b) { return a.position_ == b.position_; }
        friend auto operator<=>(const TIterator &a, const TIterator &b) { return a.position_ <=> b.position_; }

        std::size_t Position() const { return position_; }

    private:
        friend class TIterator<!Const>;
        std::size_t Shifted(difference_type n) const
        {
            return static_cast<std::size_t>(static_cast<difference_type>(position_) + n);
        }

        TOwner *list_ = nullptr;
        std::size_t position_ = 0;
    };
    using iterator = TIterator<false>;
    using const_iterator = TIterator<true>;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    TRecordList() = default;
    TRecordList(std::initializer_list<TRecordListItem> items) { assign(items.begin(), items.end()); }
    template <class InputIt, class = typename std::iterator_traits<InputIt>::iterator_category>
    TRecordList(InputIt first, InputIt last)
    {
        assign(first, last);
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear();
    // Nothing to reserve: the list grows a block at a time.
    void reserve(std::size_t) {}

    TRecordListItem &operator[](std::size_t position)
    {
        const std::size_t b = BlockOf(position);
        return blocks_[b][position - starts_[b]];
    }
    const TRecordListItem &operator[](std::size_t position) const
    {
        const std::size_t b = BlockOf(position);
        return blocks_[b][position - starts_[b]];
    }
    TRecordListItem &front() { return blocks_.front().front(); }
    const TRecordListItem &front() const { return blocks_.front().front(); }
    TRecordListItem &back() { return blocks_.back().back(); }
    const TRecordListItem &back() const { return blocks_.back().back(); }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size_}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    void push_back(const TRecordListItem &item)
    {
        if (blocks_.empty() || blocks_.back().size() >= kBlockSize)
            AddBlock();
        blocks_.back().push_back(item);
        ++size_;
    }
    iterator insert(const_iterator position, const TRecordListItem &item);
    iterator erase(const_iterator position);
    iterator erase(const_iterator first, const_iterator last);
    template <class InputIt>
    void assign(InputIt first, InputIt last)
    {
        clear();
        for (; first != last; ++first)
            push_back(*first);
    }

    // Moves the item at From so that it stands at To, the items between the
    // two places shifting by one.
    void Move(std::size_t from, std::size_t to);

    friend bool operator==(const TRecordList &a, const TRecordList &b);

private:
    // The block that holds Position (size() for the end: the last block).
    std::size_t BlockOf(std::size_t position) const
    {
        if (hint_ < blocks_.size() && position - starts_[hint_] < blocks_[hint_].size())
            return hint_;
        return hint_ = FindBlock(position);
    }
    std::size_t FindBlock(std::size_t position) const;
    // A new, empty last block.
    void AddBlock();
    void InsertAt(std::size_t position, const TRecordListItem &item);
    void EraseAt(std::size_t position);
    // Block starts from block B on, after the blocks before it changed.
    void RenumberFrom(std::size_t b);

    std::vector<std::vector<TRecordListItem>> blocks_;
    // The position of the first item of each block.
    std::vector<std::size_t> starts_;
    std::size_t size_ = 0;
    mutable std::size_t hint_ = 0;
};

}  // namespace storage

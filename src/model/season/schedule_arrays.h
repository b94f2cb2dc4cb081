#pragma once
// Index-checked work arrays of the schedule generator. Each has its sizes
// and zero-filled storage; element (x, y) lies at x + size_x * y, and
// (x, y, z) at x + size_x * (y + size_y * z). A bad index is shown in the
// system error box under the class's name; the read then gives 0 and the
// write is skipped, so a slip in the generator never runs off the storage.
// Storage that cannot be allocated leaves every size 0: every access is then
// refused by the same check.

#include <cstdint>
#include <memory>

template <class T>
class INDEX_CHECKED_ARRAY {
public:
    INDEX_CHECKED_ARRAY(const char* class_name, int32_t size_x, int32_t size_y, int32_t size_z);
    INDEX_CHECKED_ARRAY(const INDEX_CHECKED_ARRAY&) = delete;
    INDEX_CHECKED_ARRAY& operator=(const INDEX_CHECKED_ARRAY&) = delete;

    bool is_allocated() const { return storage != nullptr; }
    int32_t get_size_x() const { return size_x; }
    int32_t get_size_y() const { return size_y; }
    int32_t get_size_z() const { return size_z; }

    T get(int32_t x, int32_t y, int32_t z = 0) const;
    void set(int32_t x, int32_t y, T value) { set(x, y, 0, value); }
    void set(int32_t x, int32_t y, int32_t z, T value);
    // Every element gets the value.
    void fill(T value);

protected:
    // The element's storage, or null (reported) for a bad index.
    T* element(int32_t x, int32_t y, int32_t z);

private:
    bool is_index_ok(int32_t x, int32_t y, int32_t z) const;

    const char* class_name;
    int32_t size_x = 0;
    int32_t size_y = 0;
    int32_t size_z = 0;
    std::unique_ptr<T[]> storage;
};

class ARRAY_2D_CBOOL : public INDEX_CHECKED_ARRAY<uint8_t> {
public:
    ARRAY_2D_CBOOL(int32_t size_x, int32_t size_y) : INDEX_CHECKED_ARRAY("ARRAY_2D_CBOOL", size_x, size_y, 1) {}
};

class ARRAY_2D_SHORT : public INDEX_CHECKED_ARRAY<int16_t> {
public:
    ARRAY_2D_SHORT(int32_t size_x, int32_t size_y) : INDEX_CHECKED_ARRAY("ARRAY_2D_SHORT", size_x, size_y, 1) {}
};

// The schedule generator's counters: sums wrap around as 32-bit integers,
// so a runaway count is still defined behaviour rather than an overflow.
class ARRAY_2D_LONG : public INDEX_CHECKED_ARRAY<int32_t> {
public:
    ARRAY_2D_LONG(int32_t size_x, int32_t size_y) : INDEX_CHECKED_ARRAY("ARRAY_2D_LONG", size_x, size_y, 1) {}

    int32_t get_element(int32_t x, int32_t y) const { return get(x, y); }
    void add_to_element(int32_t x, int32_t y, int32_t value);
    void subtract_from_element(int32_t x, int32_t y, int32_t value);
};

class ARRAY_3D_SHORT : public INDEX_CHECKED_ARRAY<int16_t> {
public:
    ARRAY_3D_SHORT(int32_t size_x, int32_t size_y, int32_t size_z)
        : INDEX_CHECKED_ARRAY("ARRAY_3D_SHORT", size_x, size_y, size_z)
    {
    }
};

extern template class INDEX_CHECKED_ARRAY<uint8_t>;
extern template class INDEX_CHECKED_ARRAY<int16_t>;
extern template class INDEX_CHECKED_ARRAY<int32_t>;

#pragma once

#include <algorithm>
#include <array>

namespace kz {

// A square matrix of order 1 to 4, all zeros at first.
class CXMatrice {
 public:
  static constexpr int kMaxOrder = 4;

  explicit constexpr CXMatrice(int order) : order_(std::clamp(order, 1, kMaxOrder)) {}

  constexpr int order() const { return order_; }
  // The cells of one row.
  constexpr double* pLigne(int row) { return &cells_[row * order_]; }
  constexpr const double* pLigne(int row) const { return &cells_[row * order_]; }

  bool operator==(const CXMatrice&) const = default;

 private:
  std::array<double, kMaxOrder * kMaxOrder> cells_{};
  int order_;
};

// The shared 3 x 3 identity.
inline const CXMatrice* pclGetMatriceIdentite3() {
  static constexpr CXMatrice kIdentity = [] {
    CXMatrice matrix(3);
    for (int i = 0; i < matrix.order(); ++i) matrix.pLigne(i)[i] = 1;
    return matrix;
  }();
  return &kIdentity;
}

}  // namespace kz

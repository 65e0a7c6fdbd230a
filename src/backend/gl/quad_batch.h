// Collects quads, and draws them in one call.
#pragma once

#include <memory>
#include <span>

#include "backend/gl/program.h"

namespace tormelix::backend {

class QuadBatch {
 public:
  // Its buffers stay bound for as long as it lives.
  QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  ~QuadBatch();

  bool IsEmpty() const { return quads_ == 0; }
  bool IsFull() const { return quads_ == kCapacity; }

  // The corners of one more quad, in order round it, for the caller to fill in.
  std::span<Vertex, 4> Add() { return std::span<Vertex, 4>(&vertices_[4 * quads_++], 4); }
  // With the program, texture and blending that are current. Leaves the batch empty.
  void Draw();

 private:
  static constexpr int kCapacity = 4096;

  std::unique_ptr<Vertex[]> vertices_;
  int quads_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
};

}  // namespace tormelix::backend

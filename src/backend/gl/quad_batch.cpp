/*
 * Fills one index buffer for the full capacity up front; Draw then uploads just the vertices in
 * use. It relies on the buffers and attribute pointers that the constructor left bound.
 */
#include "backend/gl/quad_batch.h"

#include <GLES2/gl2.h>

#include <vector>

namespace tormelix::backend {

QuadBatch::QuadBatch() : vertices_(std::make_unique<Vertex[]>(4 * kCapacity)) {
  std::vector<GLushort> indices;
  for (int quad = 0; quad < kCapacity; ++quad) {
    // Two triangles share four corners: quad 1 gets 4, 5, 6, 4, 6, 7. The highest index, 16383,
    // fits a GLushort.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
  }
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  Vertex::EnableAttributes();
}

QuadBatch::~QuadBatch() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void QuadBatch::Draw() {
  // Fresh storage each time, so that this never waits for the draw before it.
  glBufferData(GL_ARRAY_BUFFER, 4 * quads_ * sizeof(Vertex), vertices_.get(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, 6 * quads_, GL_UNSIGNED_SHORT, nullptr);
  quads_ = 0;
}

}  // namespace tormelix::backend

// One leg socket of the stool. A part whose tag is `tagCollision` entering the socket's area
// fills it, and `WinStul.compound` counts the filled sockets.
//
// What is counted is sockets and parts, not overlaps: a socket holds one part, and a part fills
// one socket however many of its colliders touch and however many sockets it spans, so three
// parts never make four. When the part a socket holds leaves, the socket takes another part
// that lies in it and fills no other socket, and so does every socket that such a part spanned.
#pragma once

#include <vector>

#include "engine/core/component.h"

class CompoundChair : public vx::Component {
  VX_COMPONENT(CompoundChair)
 public:
  std::string tagCollision;

  void fields(vx::FieldVisitor& f) override { f("tagCollision", tagCollision); }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
  void onTriggerExit2D(vx::Collider2D& other) override;
  void onDisable() override;

  // The part this socket holds, or nullptr.
  vx::GameObject* held() const { return held_.get(); }

 private:
  struct Lying {
    vx::ObjRef part;
    int colliders = 0;  // of the part, overlapping the socket
  };
  bool heldElsewhere(const vx::GameObject* part) const;
  // Holds a part that lies here and fills no other socket, if the socket is free.
  void takeFree();
  void release();
  std::vector<Lying> lying_;
  vx::ObjRef held_;
};

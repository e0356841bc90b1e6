/*
 * Wakes the dynamic bodies around a fixture in two passes: those that share a contact with it,
 * then those with a fixture whose bounding box meets its own.
 */
#include "engine/physics/box2d_util.h"

namespace eng {

namespace {
class WakeOverlapping : public b2QueryCallback {
 public:
  explicit WakeOverlapping(const b2Body* self) : self_(self) {}
  bool ReportFixture(b2Fixture* fixture) override {
    b2Body* body = fixture->GetBody();
    if (body != self_ && body->GetType() == b2_dynamicBody) body->SetAwake(true);
    // True continues the query; false would end it after the first fixture.
    return true;
  }

 private:
  const b2Body* self_;
};
}  // namespace

void WakeNeighbours(b2Fixture& fixture) {
  b2Body* body = fixture.GetBody();
  for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
    b2Contact* c = edge->contact;
    if ((c->GetFixtureA() == &fixture || c->GetFixtureB() == &fixture) && edge->other->GetType() == b2_dynamicBody)
      edge->other->SetAwake(true);
  }
  // A fixture just created has no contacts yet, so only this box query can find its neighbours.
  WakeOverlapping wake(body);
  for (int32 child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, body->GetTransform(), child);
    body->GetWorld()->QueryAABB(&wake, box);
  }
}

void WakeNeighbours(b2Body& body) {
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) WakeNeighbours(*f);
}

}  // namespace eng

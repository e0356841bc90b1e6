/*
 * Builds a SkeletonData from JSON, checking names, order and ranges on the way and replacing names
 * with indices. The reader goes through bones, slots, skins, setup attachments and animations in
 * that order, because each step looks up what earlier ones stored. Errors are thrown through the
 * JsonCursor at fault, so a failed load returns no half-filled skeleton. Attachment names are
 * interned while skins are read; slots and animation keys may then use just those names.
 */
#include "engine/anim/skeleton_loader.h"

#include <algorithm>
#include <set>

namespace eng {

namespace {

class SkeletonReader {
 public:
  // Both arguments are held by reference and must outlive the reader.
  SkeletonReader(SkeletonData& data, const SpriteLookup& lookup) : data_(data), lookup_(lookup) {}

  void Read(const JsonCursor& root) {
    root.AllowKeys({"mix", "bones", "slots", "skins", "animations"});
    data_.defaultMix = root.Number("mix", 0);
    if (data_.defaultMix < 0) root.Member("mix").Fail("a mix is seconds, never negative");
    ReadBones(root.Member("bones"));
    if (root.Has("slots")) ReadSlots(root.Member("slots"));
    // Sized to the slots even when the file has no skins, so each slot has a map, if an empty one.
    // A skin written as "default" replaces it in ReadSkins.
    data_.defaultSkin = Skin{"default", std::vector<std::map<int, Attachment>>(data_.slots.size())};
    if (root.Has("skins")) ReadSkins(root.Member("skins"));
    // Setup attachments name what the skins define, so they are checked once the skins are read.
    for (const SetupAttachment& a : setupAttachments_)
      data_.slots[a.slot].setup.attachment = AttachmentOf(a.where, a.slot, a.where.AsString());
    // Copies the slots' setup values into the setup pose, so it has to follow the loop that fills
    // in their attachments.
    data_.FinishSetup();
    // Read last because attachment keys are checked against the skins by AttachmentOf.
    if (root.Has("animations"))
      root.Member("animations").ForEachMember([&](const std::string& animName, const JsonCursor& json) {
        data_.animations.emplace(animName, ReadAnimation(animName, json));
      });
  }

 private:
  // A bone is added to the list after its parent has been looked up, so a parent must come earlier
  // and a bone cannot be its own. This gives the order that Skeleton::UpdateWorldTransform depends
  // on.
  void ReadBones(const JsonCursor& list) {
    if (list.Size() == 0) list.Fail("a skeleton needs at least its root bone");
    list.ForEachItem([&](size_t i, const JsonCursor& item) {
      BoneData bone;
      bone.name = item.Member("name").AsString();
      // From here on messages carry the name as well as the index, as in "bones[2] (tail)".
      const JsonCursor json = item.Labelled(bone.name);
      json.AllowKeys({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
      if (data_.FindBone(bone.name) >= 0) json.Fail("a second bone named \"" + bone.name + "\"");
      if (i == 0) {
        // An explicit null is accepted as another way to say that the root has no parent.
        if (json.Has("parent") && !json.Member("parent").Raw().is_null())
          json.Member("parent").Fail("the first bone is the root and has no parent");
      } else {
        // A bone without "parent" hangs from the root. That lookup succeeds, so the failure below
        // happens only when "parent" was written and Member can find it.
        std::string parent = json.String("parent", data_.bones[0].name);
        bone.parent = data_.FindBone(parent);
        if (bone.parent < 0) json.Member("parent").Fail("no bone \"" + parent + "\" before this one");
      }
      bone.setup = {json.Number("x", 0), json.Number("y", 0), json.Number("rotation", 0),
                    json.Number("scaleX", 1), json.Number("scaleY", 1)};
      bone.length = json.Number("length", 0);
      data_.bones.push_back(std::move(bone));
    });
  }

  void ReadSlots(const JsonCursor& list) {
    list.ForEachItem([&](size_t, const JsonCursor& item) {
      SlotData slot;
      slot.name = item.Member("name").AsString();
      const JsonCursor json = item.Labelled(slot.name);
      json.AllowKeys({"name", "bone", "attachment", "color"});
      if (data_.FindSlot(slot.name) >= 0) json.Fail("a second slot named \"" + slot.name + "\"");
      std::string bone = json.String("bone", data_.bones[0].name);
      slot.bone = data_.FindBone(bone);
      if (slot.bone < 0) json.Member("bone").Fail("no bone \"" + bone + "\"");
      slot.setup.color = json.ColorOr("color", Color::White());
      // Skins are not read yet, so the name cannot be checked here. The cursor is kept for later,
      // and the current list size is the index this slot gets when it is pushed below.
      if (json.Has("attachment") && !json.Member("attachment").Raw().is_null())
        setupAttachments_.push_back({static_cast<int>(data_.slots.size()), json.Member("attachment")});
      data_.slots.push_back(std::move(slot));
    });
  }

  void ReadSkins(const JsonCursor& skins) {
    skins.ForEachMember([&](const std::string& skinName, const JsonCursor& json) {
      Skin skin{skinName, std::vector<std::map<int, Attachment>>(data_.slots.size())};
      json.ForEachMember([&](const std::string& slotName, const JsonCursor& slotJson) {
        int slot = data_.FindSlot(slotName);
        if (slot < 0) slotJson.Fail("no slot \"" + slotName + "\"");
        slotJson.ForEachMember([&](const std::string& attachmentName, const JsonCursor& a) {
          // Interning gives the same name one index across skins. If "head" is 0 in one skin it is
          // 0 in the next, so a pose keeps its attachment index when Skeleton::SetSkin changes the
          // picture.
          skin.slots[slot][Intern(attachmentName)] = ReadAttachment(attachmentName, a);
        });
      });
      // The default skin stays out of the named list, since SkeletonData::FindSkin and the
      // fallback in Skeleton::SlotAttachment take it from its own field.
      if (skinName == "default") data_.defaultSkin = std::move(skin);
      else data_.skins.push_back(std::move(skin));
    });
  }

  // An attachment is a sprite name, or an object whose "sprite" defaults to the attachment name.
  Attachment ReadAttachment(const std::string& attachmentName, const JsonCursor& json) {
    Attachment a;
    a.name = attachmentName;
    // The short form leaves placement and size at the defaults of Attachment.
    if (json.Raw().is_string()) {
      a.spriteName = json.AsString();
    } else {
      json.AllowKeys({"sprite", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
      a.spriteName = json.String("sprite", attachmentName);
      a.x = json.Number("x", 0);
      a.y = json.Number("y", 0);
      a.rotation = json.Number("rotation", 0);
      a.scaleX = json.Number("scaleX", 1);
      a.scaleY = json.Number("scaleY", 1);
      a.width = json.Number("width", 0);
      a.height = json.Number("height", 0);
      if (a.width < 0 || a.height < 0) json.Fail("width and height are sizes, never negative");
    }
    // Without a lookup the sprite stays null and its name goes unchecked; DrawSkeleton skips such
    // attachments.
    if (lookup_) {
      a.sprite = lookup_(a.spriteName);
      if (!a.sprite) json.Fail("unknown sprite \"" + a.spriteName + "\"");
    }
    return a;
  }

  Animation ReadAnimation(const std::string& animName, const JsonCursor& json) {
    json.AllowKeys({"duration", "bones", "slots", "drawOrder", "events"});
    Animation anim;
    anim.name = animName;
    // Gathers the latest key or event time over all timelines; it becomes the default duration and
    // the least one allowed.
    float end = 0;
    if (json.Has("bones"))
      json.Member("bones").ForEachMember([&](const std::string& boneName, const JsonCursor& timelines) {
        int bone = data_.FindBone(boneName);
        if (bone < 0) timelines.Fail("no bone \"" + boneName + "\"");
        timelines.AllowKeys({"rotate", "translate", "scale"});
        using Property = Animation::BoneTimeline::Property;
        // Reads one optional bone timeline. The fallback fills an axis that a key leaves out:
        // {"t": 1, "x": 2} means (2, 0) for translate but (2, 1) for scale, so the unwritten axis
        // keeps its size.
        auto add = [&](const char* key, Property property, std::vector<std::string_view> valueKeys, Vec2 fallback) {
          if (!timelines.Has(key)) return;
          auto keys = ReadKeyframes<Vec2>(timelines.Member(key), valueKeys, [&](const JsonCursor& k) {
            // An angle travels in x with y at 0, so rotation shares the Vec2 key type with the
            // other two properties.
            return property == Property::Rotate ? Vec2{k.Number("a", 0), 0}
                                                : Vec2{k.Number("x", fallback.x), k.Number("y", fallback.y)};
          });
          // The end time has to be taken before the keys are moved away on the next line.
          end = std::max(end, keys.EndTime());
          anim.bones.push_back({bone, property, std::move(keys)});
        };
        add("rotate", Property::Rotate, {"a"}, {0, 0});
        add("translate", Property::Translate, {"x", "y"}, {0, 0});
        add("scale", Property::Scale, {"x", "y"}, {1, 1});
      });
    if (json.Has("slots"))
      json.Member("slots").ForEachMember([&](const std::string& slotName, const JsonCursor& timelines) {
        int slot = data_.FindSlot(slotName);
        if (slot < 0) timelines.Fail("no slot \"" + slotName + "\"");
        timelines.AllowKeys({"attachment", "color", "alpha"});
        using Property = Animation::SlotTimeline::Property;
        if (timelines.Has("color")) {
          auto keys = ReadKeyframes<Color>(timelines.Member("color"), {"color"},
                                           [](const JsonCursor& k) { return k.ColorOr("color", Color::White()); });
          end = std::max(end, keys.EndTime());
          anim.slots.push_back({slot, Property::Color, std::move(keys)});
        }
        if (timelines.Has("alpha")) {
          // Alpha keys are stored as colours to share the slot timeline type; the white part is
          // filler, and the property marks which timeline it is.
          auto keys = ReadKeyframes<Color>(timelines.Member("alpha"), {"a"},
                                           [](const JsonCursor& k) { return Color{1, 1, 1, k.Number("a", 1)}; });
          end = std::max(end, keys.EndTime());
          anim.slots.push_back({slot, Property::Alpha, std::move(keys)});
        }
        if (timelines.Has("attachment")) {
          auto keys = ReadKeyframes<int>(timelines.Member("attachment"), {"name"}, [&](const JsonCursor& k) {
            const JsonCursor name = k.Member("name");
            // Null means the slot shows nothing from this key on; -1 is the index for which
            // Skeleton::SlotAttachment returns null. Leaving "name" out is an error, so a slot is
            // not hidden by accident.
            return name.Raw().is_null() ? -1 : AttachmentOf(name, slot, name.AsString());
          });
          end = std::max(end, keys.EndTime());
          anim.attachments.push_back({slot, std::move(keys)});
        }
      });
    if (json.Has("drawOrder")) {
      // Each key holds a complete order, not a change to the one before.
      anim.drawOrder = ReadKeyframes<std::vector<int>>(json.Member("drawOrder"), {"back", "front"},
                                                       [&](const JsonCursor& k) { return ReadDrawOrder(k); });
      end = std::max(end, anim.drawOrder.EndTime());
    }
    if (json.Has("events")) {
      json.Member("events").ForEachItem([&](size_t, const JsonCursor& e) {
        e.AllowKeys({"t", "name", "int", "float", "string"});
        AnimationEvent event{e.Number("t", 0), e.Member("name").AsString(), 0, e.Number("float", 0),
                             e.String("string", "")};
        if (e.Has("int")) {
          // Tested on the raw value because AsNumber would accept fractions and return a float. A
          // number written as 2.0 is refused too.
          if (!e.Member("int").Raw().is_number_integer()) e.Member("int").Fail("expected a whole number");
          event.intValue = e.Member("int").Raw().get<int>();
        }
        if (event.time < 0) e.Member("t").Fail("times are seconds from the start, never negative");
        // Events may share a time and then keep their order in the file.
        if (!anim.events.empty() && event.time < anim.events.back().time) e.Member("t").Fail("events must be in time order");
        end = std::max(end, event.time);
        anim.events.push_back(std::move(event));
      });
    }
    anim.duration = json.Number("duration", end);
    // Cannot fail when "duration" is left out, as it then equals end, so Member is sure to find
    // the key. With a last key at 1.2 s, a duration of 1 is refused, while 1.5 leaves 0.3 s after
    // that key.
    if (anim.duration < end) json.Member("duration").Fail("is shorter than the last key (" + std::to_string(end) + " s)");
    return anim;
  }

  // Listed "back" slots first, then the others in setup order, then the "front" slots.
  std::vector<int> ReadDrawOrder(const JsonCursor& key) {
    std::vector<int> back, front;
    // Shared by both lists, so a slot named in "back" and again in "front" is caught as well.
    std::set<int> listed;
    auto collect = [&](const char* member, std::vector<int>& out) {
      if (!key.Has(member)) return;
      key.Member(member).ForEachItem([&](size_t, const JsonCursor& item) {
        std::string slotName = item.AsString();
        int slot = data_.FindSlot(slotName);
        if (slot < 0) item.Fail("no slot \"" + slotName + "\"");
        if (!listed.insert(slot).second) item.Fail("slot \"" + slotName + "\" is listed twice");
        out.push_back(slot);
      });
    };
    collect("back", back);
    collect("front", front);
    std::vector<int> order = back;
    for (int slot = 0; slot < static_cast<int>(data_.slots.size()); ++slot)
      if (!listed.count(slot)) order.push_back(slot);
    order.insert(order.end(), front.begin(), front.end());
    return order;
  }

  // Names are only ever appended, so indices handed out earlier stay valid.
  int Intern(const std::string& attachmentName) {
    int i = data_.FindAttachmentName(attachmentName);
    if (i >= 0) return i;
    data_.attachmentNames.push_back(attachmentName);
    return static_cast<int>(data_.attachmentNames.size()) - 1;
  }

  // The index of an attachment name some skin gives SLOT; anything else is a typo.
  int AttachmentOf(const JsonCursor& where, int slot, const std::string& attachmentName) const {
    int i = data_.FindAttachmentName(attachmentName);
    // One skin having the attachment is enough, because the skin can change at run time. Under a
    // skin that lacks it, with no default to fall back on, the slot just shows nothing.
    bool known = i >= 0 && (data_.defaultSkin.Find(slot, i) ||
                            std::any_of(data_.skins.begin(), data_.skins.end(),
                                        [&](const Skin& s) { return s.Find(slot, i) != nullptr; }));
    if (!known)
      where.Fail("no skin gives slot \"" + data_.slots[slot].name + "\" an attachment \"" + attachmentName + "\"");
    return i;
  }

  // A slot's starting attachment, waiting for the skins to be read; the cursor supplies both the
  // name and the place for an error message.
  struct SetupAttachment {
    int slot;
    JsonCursor where;
  };

  SkeletonData& data_;
  const SpriteLookup& lookup_;
  std::vector<SetupAttachment> setupAttachments_;
};

}  // namespace

std::shared_ptr<SkeletonData> ReadSkeleton(const Json& json, std::string name, std::string file,
                                           const SpriteLookup& lookup) {
  auto data = std::make_shared<SkeletonData>();
  data->name = std::move(name);
  // Copied, not moved, because the cursor on the next line takes over the string.
  data->file = file;
  SkeletonReader(*data, lookup).Read(JsonCursor(json, std::move(file)));
  return data;
}

}  // namespace eng

// The route lines between the ruins: a picture or an armature stretched from one ruin's port to the other's, shown at
// once, grown from the first ruin or faded in. A route has at most one line, whichever way its key names it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/object.h"
#include "engine/node.h"

namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::LINES {

class clsLine : public clsObject {
 public:
  // A picture when `armatureName` is empty, else an armature that loops its "play1".
  clsLine(int serial, std::string image, std::string armatureName);

  int GetSerial() const { return serial_; }
  // The length of the picture or of the armature's box, before any scale.
  double GetNativeLength() const { return nativeLength_; }
  engine::Node& GetLineNode() const;

 private:
  void Init() override;
  void OnRelease() override;

  int serial_;
  std::string image_;
  std::string armatureName_;
  double nativeLength_ = 1;
  engine::NodePtr node_;
  std::shared_ptr<ARMATURE::clsArmature> armature_;
};

std::string KeyOf(int ruinsId1, int ruinsId2);

class clsLinesManager : public clsObject, public Singleton<clsLinesManager> {
 public:
  using Callback = std::function<void()>;

  clsLinesManager();

  engine::Node& GetCLayer() const { return *layer_; }
  const std::map<std::string, clsLine*>& GetLineMap() const { return lineMap_; }

  void LineToFast(int id1, int id2, std::string_view image = {}, double scaleY = 1);
  void LineToSlow(int id1, int id2, std::string_view image, double scaleY, Callback callback);
  void LineToFadeIn(int id1, int id2, std::string_view image, double scaleY, Callback callback);
  void LineToFastArmature(int id1, int id2, std::string_view armatureName = {}, double scaleY = 1);
  void LineToSlowArmature(int id1, int id2, std::string_view armatureName, double scaleY, Callback callback);

  bool IsLineExist(int id1, int id2) const;
  // The key and line of the pair, in either order.
  std::optional<std::pair<std::string, clsLine*>> GetLineObj(int id1, int id2) const;
  // Takes every line off the map; the manager still owns them.
  void ClearLineMap();
  // Draws the routes of the run: open ones as pictures, walked ones as armatures; the first way met draws a pair.
  void InitLineMap();

 private:
  void OnRelease() override;

  enum class Show { Fast, Slow, FadeIn };
  void draw(int id1, int id2, std::string image, std::string armatureName, double scaleY, Show show, Callback callback);
  void retire(clsLine* line);

  engine::NodePtr layer_;
  std::map<std::string, clsLine*> lineMap_;
  std::vector<std::shared_ptr<clsLine>> lines_;
  int serial_ = 0;
};

std::shared_ptr<clsLinesManager> GetManagerInstance();

}  // namespace tormelix::LINES

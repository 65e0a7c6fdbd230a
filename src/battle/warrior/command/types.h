// The types of command. Others make them through COMMAND::Create.
#pragma once

#include <optional>

#include "battle/warrior/command.h"

namespace tormelix::COMMAND {

// Has the warrior decide what to do, again after each command that it decides on. It never ends.
class clsSeek : public clsBase {
 public:
  using clsBase::clsBase;
  void Resume() override;

 private:
  void OnStart() override;
};

class clsRun : public clsYielding {
 public:
  using clsYielding::clsYielding;
  void Stop() override;

 private:
  void OnStart() override;
  void step();

  VECTOR::Way left_;
  std::optional<double> speed_;
  double step_ = 0;
};

// Stands for a moment.
class clsStay : public clsYielding {
 public:
  using clsYielding::clsYielding;

 private:
  void OnStart() override;
};

// The calm between two stages. It is finished from its start, but stays until the stack moves on.
class clsIdle : public clsYielding {
 public:
  using clsYielding::clsYielding;

 private:
  void OnStart() override;
};

class clsWin : public clsYielding {
 public:
  using clsYielding::clsYielding;

 private:
  void OnStart() override;
};

// Casts a skill, and unless that is manual then rests for one attack interval. However it goes, it halts the skill.
class clsCast : public clsBase {
 public:
  using clsBase::clsBase;
  void Start() override;
  void Stop() override;
  void Pause() override;
  void Resume() override;

 private:
  void OnStart() override;
  void OnRelease() override;

  bool resting_ = false;
  bool brokenOff_ = false;
};

// Ends the cast beneath it, and itself.
class clsInterrupt : public clsBase {
 public:
  using clsBase::clsBase;
  void Start() override;

 private:
  void OnStart() override {}
};

// The reaction to a hit.
class clsSmitten : public clsYielding {
 public:
  using clsYielding::clsYielding;
  void Start() override;

 private:
  void OnStart() override;
  void shake();
};

// Holds a pose until it is stopped.
class clsStun : public clsBase {
 public:
  using clsBase::clsBase;
  void Start() override;
  void Stop() override;

 private:
  void OnStart() override;
  void setFrozen(bool frozen);
};

class clsDie : public clsYielding {
 public:
  using clsYielding::clsYielding;

 private:
  void OnStart() override;
  void playDeath();
  void rewardKiller(Entity& killer);
};

// Falls and rises again. Meanwhile the warrior is dead, but keeps its team in the stage.
class clsRevive : public clsBase {
 public:
  using clsBase::clsBase;

 private:
  void OnStart() override;
  void sinkAndRise();
  void getUp();
};

}  // namespace tormelix::COMMAND

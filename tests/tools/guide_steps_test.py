#!/usr/bin/env python3
"""The names of the guide's steps: one in GUIDE_STEP for each row, and apart from them the step hooks that screens
fire though no row has their name."""

import copy
import sys
import unittest
from pathlib import Path
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
sys.dont_write_bytecode = True

from content import guide_steps, step_hooks  # noqa: E402

TABLE = {
    "EventTotal": {"1": {"EventName": "StartFB", "LevelRequirement": 0},
                   "2": {"EventName": "GetReward", "LevelRequirement": -1}},
    "EventSpecific": {"StartFB": {"Next": "StartFB_1"}, "StartFB_1": {},
                      "GetReward": {"Next": "GetReward_1"}, "GetReward_1": {}},
}


class GuideStepsTest(unittest.TestCase):
    def test_a_step_hook_is_named_apart_until_a_row_of_its_name_is_added(self):
        with_row = copy.deepcopy(TABLE)
        with_row["EventSpecific"]["GetReward_3"] = {}
        with mock.patch.dict(step_hooks.BY_EVENT, {"StartFB": [1], "GetReward": [1, 3]}, clear=True), \
                mock.patch.object(step_hooks, "SLOT_STEPS", ["UseEquip3"]):
            for table, unwaited, fired in [
                (TABLE, ["GetReward_3", "UseEquip3"], ["GUIDE_STEP::StartFB_1", "GUIDE_STEP::GetReward_1",
                                                       "UNWAITED_STEP::GetReward_3", "UNWAITED_STEP::UseEquip3"]),
                (with_row, ["UseEquip3"], ["GUIDE_STEP::StartFB_1", "GUIDE_STEP::GetReward_1",
                                           "GUIDE_STEP::GetReward_3", "UNWAITED_STEP::UseEquip3"]),
            ]:
                self.assertEqual(guide_steps.unwaited(table), unwaited)
                self.assertEqual([line.strip(" ,") for line in guide_steps.fired(table)], fired)

    def test_a_step_hook_of_an_event_that_the_table_lacks_is_refused(self):
        with mock.patch.dict(step_hooks.BY_EVENT, {"GetRewrad": [3]}, clear=True):
            with self.assertRaisesRegex(AssertionError, "GetRewrad"):
                guide_steps.unwaited(TABLE)


if __name__ == "__main__":
    unittest.main()

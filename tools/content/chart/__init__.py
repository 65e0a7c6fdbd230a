"""The design of the campaign, from which campaign.py makes its chart, battles and teams."""

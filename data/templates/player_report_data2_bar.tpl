<img src="../images/rating_bar_[%INDEX].png" alt="[%INDEX]">

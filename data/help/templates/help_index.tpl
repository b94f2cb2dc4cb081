<span class="hhl">Welcome to the in-game help</span><br>
<span class="hcl">Press F1 on any screen to open the help of that screen. The topics below lead to the help of each part of the game.</span><br>
[%TOC]

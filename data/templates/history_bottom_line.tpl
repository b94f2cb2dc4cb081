<div class="bottom_line">[%VERSION]</div>

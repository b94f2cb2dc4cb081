<div class="footer">
<a href="index.html">History Home</a> | <a href="../index.html">Reports Home</a>
</div>
